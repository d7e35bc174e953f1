// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/verdict.h"

#include <memory>

class QMessageBox;
class QWidget;

namespace brivane {

// The verdict's message box, built but not shown.
std::unique_ptr<QMessageBox> creerBoiteVerdict(QWidget& parent, const Verdict& verdict);

// The game's real message box: modal over parent, one OK button; returns once dismissed.
void montrerBoiteVerdict(QWidget& parent, const Verdict& verdict);

} // namespace brivane
