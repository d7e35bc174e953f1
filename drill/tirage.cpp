// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tirage.h"

#include "heure_locale.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace brivane {

namespace {

// One kind of exercise: how far each draw reaches, and how the two whole numbers drawn (a from
// the first draw, b from the second) fill the exercise. Subtraction and division are built
// backwards from their answer, so that every answer is whole and never negative, and no divisor
// is zero.
struct Regle {
    double etendue1;
    double etendue2;
    Exercice (*former)(float a, float b);
};

constexpr std::array<Regle, toutesLesOperations.size()> regles{{
    {1000, 1000,
     [](float a, float b) {
         return Exercice{a, b, a + b};
     }},
    {100, 100,
     [](float a, float b) {
         return Exercice{a + b, b, a};
     }},
    {10, 100,
     [](float a, float b) {
         return Exercice{a, b, a * b};
     }},
    {10, 30,
     [](float a, float b) {
         const float diviseur = b + 1;
         return Exercice{a * diviseur, diviseur, a};
     }},
}};

// A whole number from 0 to etendue - 1, from one draw.
float entierAuHasard(double etendue, double tirage) {
    return static_cast<float>(std::floor(etendue * tirage));
}

} // namespace

Exercice tirerExercice(Operation operation, SourceAleatoire& source, float heureDuJour) {
    const Regle& regle = regles.at(static_cast<std::size_t>(operation));
    source.reensemencer(heureDuJour);
    const float a = entierAuHasard(regle.etendue1, source.tirer());
    const float b = entierAuHasard(regle.etendue2, source.tirer());
    return regle.former(a, b);
}

Exercice tirerExercice(Operation operation, const Horloge& horloge) {
    static GenerateurMersenne generateur;
    return tirerExercice(operation, generateur, static_cast<float>(secondesDepuisMinuit(horloge)));
}

} // namespace brivane
