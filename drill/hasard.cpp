// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hasard.h"

#include <bit>
#include <cstdint>

namespace brivane {

void GenerateurMersenne::reensemencer(float graine) {
    // Every distinct seed value gives its own sequence.
    moteur_.seed(std::bit_cast<std::uint32_t>(graine));
}

double GenerateurMersenne::tirer() {
    // 53 random bits scaled by 2^-53: every double it can give lies in [0, 1), never 1 itself,
    // unlike the standard distributions, some of which can round up to 1.
    constexpr int bitsUtiles = 53;
    constexpr double echelle = 0x1.0p-53;
    return static_cast<double>(moteur_() >> (64 - bitsUtiles)) * echelle;
}

} // namespace brivane
