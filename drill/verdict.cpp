// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verdict.h"

namespace brivane {

Verdict verifierReponse(const Exercice& exercice, std::string_view reponse) {
    if (!exercice.resultat) {
        // Nothing to check yet: an empty answer must not be congratulated.
        return {false, "Choisissez d'abord une opération.", "Brivane", Icone::exclamation};
    }
    const std::string attendu = texteNombre(exercice.resultat);
    if (reponse == attendu) {
        return {true, "Bravo, c'est la bonne réponse.", "Bravo", Icone::exclamation};
    }
    return {false, "Perdu, la réponse est " + attendu, "Perdu", Icone::critique};
}

} // namespace brivane
