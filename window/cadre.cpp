// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cadre.h"

#include "cadre_natif.h"

#ifdef BRIVANE_X11
#include "cadre_x11.h"
#endif

#include <QGuiApplication>

namespace brivane {

std::optional<QMargins> preparerLeCadre(QWidget& fenetre) {
#ifdef BRIVANE_X11
    // BRIVANE_X11 only says that the X11 code was built in; Qt may still run on another plugin, so
    // its name is tested at run time.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        return preparerLeCadreX11(fenetre);
    }
#endif
    return cadreNatif(fenetre);
}

// Without BRIVANE_X11 the body is empty and fenetre goes unread, hence the attribute.
void centrerLeCadreSurLeClient([[maybe_unused]] QWidget& fenetre) {
#ifdef BRIVANE_X11
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        centrerLeCadreSurLeClientX11(fenetre);
    }
#endif
}

} // namespace brivane
