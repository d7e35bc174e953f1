// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cadre_dessine.h"

#include <QWidget>

#include <windows.h>

namespace brivane {

QRect cadreDessine(QWidget& fenetre) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): on Windows a window id is the HWND
    auto* const hwnd = reinterpret_cast<HWND>(fenetre.winId());
    RECT cadre{};
    GetWindowRect(hwnd, &cadre);
    const qreal echelle = fenetre.devicePixelRatioF();
    return {qRound(cadre.left / echelle), qRound(cadre.top / echelle),
            qRound((cadre.right - cadre.left) / echelle),
            qRound((cadre.bottom - cadre.top) / echelle)};
}

} // namespace brivane
