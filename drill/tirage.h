// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercice.h"
#include "hasard.h"
#include "heure_locale.h"
#include "operation.h"

namespace brivane {

// A new exercise of the given kind, from the program's own generator re-seeded from the time
// of day at the instant the clock gives: the system's, but for tests.
Exercice tirerExercice(Operation operation, const Horloge& horloge = instantPresent);

// The same rule with the generator and the time of day given: re-seed from heureDuJour, then
// take exactly two draws.
Exercice tirerExercice(Operation operation, SourceAleatoire& source, float heureDuJour);

} // namespace brivane
