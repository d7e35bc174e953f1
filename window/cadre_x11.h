// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>

class QWidget;

namespace brivane {

// preparerLeCadre on Qt's X11 platform.
QMargins preparerLeCadreX11(QWidget& fenetre);

} // namespace brivane
