// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>

class QWidget;

namespace brivane {

// The frame that the window system will put around a top-level window not shown yet. Windows
// and Qt's other platforms know it once the native window exists. On X11 the window manager
// adds it only when it maps the window, so the window is first told to offer no resizing,
// minimizing or maximizing, then the window manager is asked which frame it will draw: none
// if it does not say within a short wait, or if no window manager runs.
QMargins preparerLeCadre(QWidget& fenetre);

} // namespace brivane
