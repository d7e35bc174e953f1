// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Takes the README's pictures of a real moment of play: the exercise 57 + 312 drawn, its right
// answer typed and the counter run for three real seconds; then the same window with its verdict
// box open. Run on an X server: photos WINDOW.png WITH-BOX.png (QT_SCALE_FACTOR=2 for the 2x).
#include "boite_verdict.h"
#include "demarrage.h"
#include "form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <cstdio>

namespace {

// The whole screen's pixels within a rectangle of device-independent pixels.
QPixmap photo(const QRect& zone) {
    QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran->grabWindow(0, zone.x(), zone.y(), zone.width(), zone.height());
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: photos WINDOW.png WITH-BOX.png\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    const QString sansBoite = QString::fromLocal8Bit(argv[1]);
    const QString avecBoite = QString::fromLocal8Bit(argv[2]);

    // The game as it ships, but for the draw, chosen so that the picture shows a known sum.
    brivane::Form1::Liens liens = brivane::Form1::liensDuProgramme();
    liens.tirer = [](brivane::Operation) {
        return brivane::Exercice{57, 312, 369};
    };
    int code = 1;
    QTimer pendantLaBoite;
    pendantLaBoite.setSingleShot(true);
    const auto style = brivane::creerStyleDesBoites();
    liens.montrerVerdict = [&](QWidget& parent, const brivane::Verdict& verdict) {
        QMessageBox* const boite = brivane::creerBoiteVerdict(parent, verdict, *style);
        QObject::connect(&pendantLaBoite, &QTimer::timeout, boite, [&] {
            const QRect zone = parent.frameGeometry().united(boite->frameGeometry());
            code = photo(zone).save(avecBoite) ? 0 : 1;
            boite->accept();
        });
        pendantLaBoite.start(1000);
        boite->exec();
    };
    brivane::Form1 fenetre(std::move(liens));
    brivane::montrerAuCentre(fenetre);

    fenetre.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    fenetre.findChild<QLineEdit*>(QStringLiteral("rep"))->setText(QStringLiteral("369"));
    // Three real ticks, then the picture a little after the third.
    QTimer apresTroisTics;
    apresTroisTics.setSingleShot(true);
    QObject::connect(&apresTroisTics, &QTimer::timeout, &fenetre, [&] {
        if (!photo(fenetre.frameGeometry()).save(sansBoite)) {
            QApplication::exit(1);
            return;
        }
        fenetre.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
        QApplication::exit(code);
    });
    apresTroisTics.start(3300);
    return QApplication::exec();
}
