// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick: a bare Qt window of the game's size with as many labels (9), line edits (2)
// and buttons (5), and nothing else, ended after the first frame.
#include "premiere_image.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.setFixedSize(341, 230);
    fenetre.setWindowTitle(QStringLiteral("reference"));
    for (int i = 0; i < 9; ++i) {
        auto* label = new QLabel(QStringLiteral("label"), &fenetre);
        label->setGeometry(10 + (i % 3) * 40, 10 + (i / 3) * 20, 40, 17);
    }
    for (int i = 0; i < 2; ++i) {
        auto* boite = new QLineEdit(&fenetre);
        boite->setGeometry(180, 10 + i * 40, 80, 25);
    }
    for (int i = 0; i < 5; ++i) {
        auto* bouton = new QPushButton(QStringLiteral("button"), &fenetre);
        bouton->setGeometry(10, 80 + i * 30, 120, 28);
    }
    quitterApresPremiereImage(fenetre);
    fenetre.show();
    return QApplication::exec();
}
