// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

#include <optional>

class QScreen;

namespace brivane {

// zoneDeTravail on Qt's X11 platform: nothing where Qt's own is right, with one monitor.
std::optional<QRect> zoneDeTravailX11(const QScreen& ecran);

} // namespace brivane
