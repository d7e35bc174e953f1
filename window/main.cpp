// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demarrage.h"
#include "form1.h"
#include "identite.h"

#include <QApplication>

#include <cstddef>
#include <span>

int main(int argc, char* argv[]) {
    brivane::choisirPlateforme(std::span(argv, static_cast<std::size_t>(argc)));
    QApplication application(argc, argv);
    brivane::adopterLaPoliceDeLaFenetre();
    QApplication::setApplicationName(QString::fromUtf8(brivane::identite::nom));
    QApplication::setApplicationVersion(QString::fromUtf8(brivane::identite::version));

    brivane::Form1 fenetre;
    brivane::montrerAuCentre(fenetre);
    return QApplication::exec();
}
