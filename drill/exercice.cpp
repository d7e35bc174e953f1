// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercice.h"

namespace brivane {

std::string texteNombre(Nombre nombre) {
    if (!nombre) {
        return {};
    }
    // Numbers are whole and far inside the range of long long.
    return std::to_string(static_cast<long long>(*nombre));
}

} // namespace brivane
