// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The verdict shown in Qt's message box, everywhere but on Windows.
#include "boite_verdict.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace brivane {

namespace {

// Qt 6.8's X11 platform keeps a weak pointer to every window that it has shown as transient for
// another, in that other's list, and empties the list only when that window gets a new X window:
// each box added one to the game window's list, for the game's whole life. Under X11 the box is
// transient for a stand-in instead, a Qt window over the game's own X window that goes with the
// box, so that the window manager reads the same WM_TRANSIENT_FOR and Qt's list goes too.
std::unique_ptr<QWindow> rendreTransitoirePourUneDoublure(QMessageBox& boite, QWidget& jeu) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    std::unique_ptr<QWindow> doublure(QWindow::fromWinId(jeu.winId()));
    boite.winId(); // the box's window, which Qt makes transient for the game's
    boite.windowHandle()->setTransientParent(doublure.get());
    return doublure;
}

} // namespace

// The link owns the boxes' style, and so the icons they share. (Keeping the box itself instead
// is no cure: a box shown again and again makes Qt grow by a connection each time it is
// activated.)
std::function<void(QWidget& parent, const Verdict&)> boiteVerdictDuJeu() {
    return [style = std::shared_ptr<QStyle>(creerStyleDesBoites())](QWidget& parent,
                                                                    const Verdict& verdict) {
        QWidget& jeu = *parent.window();
        QMessageBox* const boite = creerBoiteVerdict(jeu, verdict, *style);
        const auto doublure = rendreTransitoirePourUneDoublure(*boite, jeu);
        // Modal: QMessageBox also announces its text to screen readers as an alert when shown.
        // Dismissed, the box deletes itself before exec() returns.
        boite->exec();
    };
}

} // namespace brivane
