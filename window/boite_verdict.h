// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/verdict.h"

#include <memory>

class QMessageBox;
class QStyle;
class QWidget;

namespace brivane {

// The style of a game's verdict boxes: the application's, except that it makes each icon a box
// asks for (its warning or stop sign, its OK button's) once, and gives every later box the same.
// Qt's pixmap cache keeps what it draws of an icon, keyed by that icon's own images, until the
// cache holds 10 MiB: fresh icons for every box made the game's memory grow at every check.
std::unique_ptr<QStyle> creerStyleDesBoites();

// The verdict's Qt message box, built but not shown, drawn with style, which must outlive it.
// Like any child widget it belongs to parent; once dismissed it deletes itself, so that a game
// makes no pile of old boxes.
QMessageBox* creerBoiteVerdict(QWidget& parent, const Verdict& verdict, QStyle& style);

} // namespace brivane
