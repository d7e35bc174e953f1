// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace brivane {

// preparerLeCadre and centrerLeCadreSurLeClient on Qt's X11 platform.
std::optional<QMargins> preparerLeCadreX11(QWidget& fenetre);
void centrerLeCadreSurLeClientX11(QWidget& fenetre);

} // namespace brivane
