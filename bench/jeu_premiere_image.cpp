// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's start, as in its own main, ended after the first frame.
#include "demarrage.h"
#include "form1.h"
#include "premiere_image.h"

#include <QApplication>

#include <cstddef>
#include <span>

int main(int argc, char* argv[]) {
    brivane::choisirPlateforme(std::span(argv, static_cast<std::size_t>(argc)));
    QApplication application(argc, argv);
    brivane::adopterLaPoliceDeLaFenetre();
    brivane::Form1 fenetre;
    quitterApresPremiereImage(fenetre);
    brivane::montrerAuCentre(fenetre);
    return QApplication::exec();
}
