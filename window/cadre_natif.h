// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace brivane {

// The frame that the system will draw around the top-level window fenetre, on a platform that
// knows it once the native window exists: Windows' own arithmetic on Windows (cadre_windows.cpp),
// Qt's elsewhere (cadre_qt.cpp). Makes the native window. Nothing known if the system
// cannot tell.
std::optional<QMargins> cadreNatif(QWidget& fenetre);

} // namespace brivane
