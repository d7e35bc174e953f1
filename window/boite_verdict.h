// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/verdict.h"

#include <functional>

class QMessageBox;
class QWidget;

namespace brivane {

// The verdict's Qt message box, built but not shown. Like any child widget it belongs to parent;
// once dismissed it deletes itself, so that a game makes no pile of old boxes.
QMessageBox* creerBoiteVerdict(QWidget& parent, const Verdict& verdict);

// The game's real verdict box, for Form1's montrerVerdict: modal over the parent's window, one
// OK button; it returns once the player has dismissed the box. Windows shows its own box
// (boite_verdict_windows.cpp), elsewhere Qt's (boite_verdict_qt.cpp). Each call gives a link
// of its own, which keeps what all the boxes it shows can share.
std::function<void(QWidget& parent, const Verdict&)> boiteVerdictDuJeu();

} // namespace brivane
