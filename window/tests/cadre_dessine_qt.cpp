// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cadre_dessine.h"

#include <QWidget>

namespace brivane {

QRect cadreDessine(QWidget& fenetre) {
    return fenetre.frameGeometry();
}

} // namespace brivane
