// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

#include "plateforme.h"

#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <optional>

namespace brivane {

QPoint coinDuClient(const QRect& zone, const QRect& ecran, QSize client, QMargins cadre) {
    QRect exterieur(QPoint(), client.grownBy(cadre));
    exterieur.moveCenter(zone.center());
    // The right end last, so that the close box wins over the left end on a narrow screen.
    const int gauche =
        std::min(std::max(exterieur.left(), ecran.left()), ecran.right() + 1 - exterieur.width());
    // The top last, so that the title bar wins over the bottom on a low screen.
    const int haut =
        std::max(std::min(exterieur.top(), ecran.bottom() + 1 - exterieur.height()), ecran.top());
    return {gauche + cadre.left(), haut + cadre.top()};
}

void placerAuMilieuDe(QWidget& fenetre, const QRect& zone, const QRect& ecran) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // First where it would stand without a frame, before its native window exists: the window is
    // then made on zone's screen. Made on another screen and moved, Qt 6.8.2's offscreen platform
    // puts the widget back where the native window was made as it shows it (two screens,
    // DeuxEcrans.SurLaPlateformeSansAffichage); 6.4.2's does not. Where in Qt was not found:
    // QOffscreenWindow, QWindow::setGeometry and QWidget's setGeometry_sys and show_sys read the
    // same in both, and no Qt bug report is known for it. From Qt 6.5 on, since which version
    // after 6.4.2 brought it is not known here; the step is harmless where it is not needed.
    fenetre.setGeometry(
        QRect(coinDuClient(zone, ecran, fenetre.size(), QMargins()), fenetre.size()));
#endif
    const std::optional<QMargins> cadre = preparerLeCadre(fenetre);
    // The client's own place: with its frame known, the window goes exactly there. Otherwise
    // the client is centred, and the window system centres the frame on it.
    const QPoint coin = coinDuClient(zone, ecran, fenetre.size(), cadre.value_or(QMargins()));
    fenetre.setGeometry(QRect(coin, fenetre.size()));
    if (!cadre) {
        centrerLeCadreSurLeClient(fenetre);
    }
}

} // namespace brivane
