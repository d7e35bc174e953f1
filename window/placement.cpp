// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

#include "plateforme.h"

#include <QWidget>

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
    // First where it would stand without a frame, before its native window exists: the window is
    // then made on zone's screen. Made on another screen and moved, Qt 6.8's offscreen platform
    // puts the widget back where the native window was made as it shows it.
    fenetre.setGeometry(
        QRect(coinDuClient(zone, ecran, fenetre.size(), QMargins()), fenetre.size()));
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
