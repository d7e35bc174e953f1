// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace brivane {

// A number of an exercise: empty until the first draw, then a whole number from 0 to 1998.
// Single precision holds every such value exactly.
using Nombre = std::optional<float>;

struct Exercice {
    Nombre nombre1;  // shown on the left
    Nombre nombre2;  // shown on the right
    Nombre resultat; // the expected answer

    friend bool operator==(const Exercice&, const Exercice&) = default;
};

// Plain decimal digits ("0", "57", "1998"); the empty text for an empty number.
std::string texteNombre(Nombre nombre);

} // namespace brivane
