// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cadre.h"

#ifdef BRIVANE_X11
#include "cadre_x11.h"
#endif

#include <QGuiApplication>
#include <QWidget>

namespace brivane {

std::optional<QMargins> preparerLeCadre(QWidget& fenetre) {
#ifdef BRIVANE_X11
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        return preparerLeCadreX11(fenetre);
    }
#endif
    fenetre.winId();
    const QRect cadre = fenetre.frameGeometry();
    const QRect client = fenetre.geometry();
    return QMargins(client.left() - cadre.left(), client.top() - cadre.top(),
                    cadre.right() - client.right(), cadre.bottom() - client.bottom());
}

void centrerLeCadreSurLeClient([[maybe_unused]] QWidget& fenetre) {
#ifdef BRIVANE_X11
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        centrerLeCadreSurLeClientX11(fenetre);
    }
#endif
}

} // namespace brivane
