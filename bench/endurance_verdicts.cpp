// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Memory over many checks in the real window, each with the game's own verdict box, shown and
// dismissed: the resident set after 1,000 checks and after 10,000, which must stay within 1 %.
#include "form1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <fstream>

namespace {

long residentKio() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * 4; // 4 KiB pages
}

// Dismisses the verdict box with Return once the X server has shown it, and so once Qt has
// drawn it: a box dismissed before it is drawn would miss what drawing it keeps.
void fermerLaBoiteSiVue() {
    QWidget* boite = QApplication::activeModalWidget();
    if (boite == nullptr || boite->windowHandle() == nullptr ||
        !boite->windowHandle()->isExposed()) {
        return;
    }
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(boite->focusWidget() != nullptr ? boite->focusWidget() : boite,
                            &entree);
}

} // namespace

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    brivane::Form1 fenetre;
    fenetre.show();
    auto* tirer = fenetre.findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* valider = fenetre.findChild<QPushButton*>(QStringLiteral("Command5"));

    // Looks for a box to dismiss every millisecond, within the box's own event loop too.
    QTimer guetteur;
    QObject::connect(&guetteur, &QTimer::timeout, &fermerLaBoiteSiVue);
    guetteur.start(1);

    long apresMille = 0;
    for (int tour = 1; tour <= 10000; ++tour) {
        tirer->click(); // one draw and one check, through the game's own verdict box
        valider->click();
        if (tour == 1000) {
            apresMille = residentKio();
        }
    }
    const long apresDixMille = residentKio();
    const double croissance =
        100.0 * static_cast<double>(apresDixMille - apresMille) / static_cast<double>(apresMille);
    std::printf("| resident memory after 1,000 / 10,000 checks | %ld / %ld KiB (%+.2f %%) |\n",
                apresMille, apresDixMille, croissance);
    return croissance <= 1.0 ? 0 : 1;
}
