// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace brivane {

// The four kinds of exercise, in the order of their buttons.
enum class Operation { addition, soustraction, multiplication, division };

inline constexpr std::array toutesLesOperations{Operation::addition, Operation::soustraction,
                                                Operation::multiplication, Operation::division};

} // namespace brivane
