// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame asked of Windows itself, for the window's own styles, menu and DPI: the frame that
// Qt reports before the window is shown is not always the one drawn (Wine 10 draws a taller
// caption than Qt expects).
#include "cadre_natif.h"

#include <QWidget>

#include <windows.h>

#include <cmath>
#include <optional>

namespace brivane {

namespace {

int enPixelsLogiques(LONG natifs, qreal echelle) {
    return static_cast<int>(std::lround(static_cast<qreal>(natifs) / echelle));
}

} // namespace

std::optional<QMargins> cadreNatif(QWidget& fenetre) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): on Windows a window id is the HWND
    auto* const hwnd = reinterpret_cast<HWND>(fenetre.winId());
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
    const auto etendu = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
    RECT autour{};
    if (AdjustWindowRectExForDpi(&autour, style, GetMenu(hwnd) != nullptr ? TRUE : FALSE, etendu,
                                 GetDpiForWindow(hwnd)) == FALSE) {
        return std::nullopt;
    }
    // Windows counts in device pixels, Qt's geometry in device-independent ones.
    const qreal echelle = fenetre.devicePixelRatioF();
    return QMargins(enPixelsLogiques(-autour.left, echelle), enPixelsLogiques(-autour.top, echelle),
                    enPixelsLogiques(autour.right, echelle),
                    enPixelsLogiques(autour.bottom, echelle));
}

} // namespace brivane
