// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace brivane {

// The seconds count after one tick. The count is the text of the seconds box, written the
// user's way with separateurDecimal between whole part and fraction. A typed fraction keeps its
// decimals (15,01 goes on as 16,01), up to the 15 significant digits that a double holds. Any
// Unicode spaces around the number are left aside. A text that does not read as a finite number
// (emptied, letters) restarts the count at "1", as if it read 0.
std::string secondeSuivante(std::string_view texte, std::string_view separateurDecimal);

} // namespace brivane
