// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cadre_natif.h"

#include <QRect>
#include <QWidget>

#include <optional>

namespace brivane {

std::optional<QMargins> cadreNatif(QWidget& fenetre) {
    // Called only to create the native window, whose frame is measured next.
    fenetre.winId();
    const QRect cadre = fenetre.frameGeometry();
    const QRect client = fenetre.geometry();
    // QRect's right() and bottom() fall one short of the true edge, which the subtraction cancels:
    // 503 - 499 gives 4.
    return QMargins(client.left() - cadre.left(), client.top() - cadre.top(),
                    cadre.right() - client.right(), cadre.bottom() - client.bottom());
}

} // namespace brivane
