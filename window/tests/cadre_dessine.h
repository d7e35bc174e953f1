// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QWidget;

namespace brivane {

// Where the window system draws the shown top-level window fenetre, frame included, in Qt's
// device-independent pixels: on Windows the window's rectangle as the system keeps it, which is
// what Wine draws; elsewhere Qt's frameGeometry(). Under Wine, Qt's frameGeometry() keeps a
// frame of its own reckoning that is not the drawn one.
QRect cadreDessine(QWidget& fenetre);

} // namespace brivane
