// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace brivane {

// Where the client area of a top-level window goes so that its frame, client and cadre
// together, stands in the middle of zone. The frame is kept on ecran: where it does not fit,
// its title bar and then its close box, at the right end, are what stay on screen.
QPoint coinDuClient(const QRect& zone, const QRect& ecran, QSize client, QMargins cadre);

// Places a top-level window not shown yet so that it is mapped once, at its final place: its
// frame in the middle of zone, kept on ecran.
void placerAuMilieuDe(QWidget& fenetre, const QRect& zone, const QRect& ecran);

} // namespace brivane
