// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text typed into the seconds box: the next count is never empty, always reads as a
// number, and is the typed number plus one, or "1" when the text is no number.
#include "drill/compteur.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// An oracle written apart from the code under test: strict [sign]digits[sep digits] between
// spaces, turned into C notation and read by strtod.
std::optional<double> lireSimplement(std::string_view texte, char separateur) {
    const auto debut = texte.find_first_not_of(" \t");
    if (debut == std::string_view::npos) {
        return std::nullopt;
    }
    texte = texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
    std::string c;
    std::size_t i = 0;
    if (texte[0] == '-' || texte[0] == '+') {
        c += texte[0];
        ++i;
    }
    bool chiffre = false;
    bool separateurVu = false;
    for (; i < texte.size(); ++i) {
        const char ch = texte[i];
        if (ch >= '0' && ch <= '9') {
            chiffre = true;
            c += ch;
        } else if (ch == separateur && !separateurVu) {
            separateurVu = true;
            c += '.';
        } else {
            return std::nullopt;
        }
    }
    if (!chiffre) {
        return std::nullopt;
    }
    const double valeur = std::strtod(c.c_str(), nullptr);
    if (valeur > 1.7976931348623157e308 || valeur < -1.7976931348623157e308) {
        return std::nullopt;
    }
    return valeur;
}

void verifier(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille == 0) {
        return 0;
    }
    const char separateur = (donnees[0] & 1U) != 0 ? ',' : '.';
    const std::string_view texte(reinterpret_cast<const char*>(donnees + 1), taille - 1);

    const std::string suivant = brivane::secondeSuivante(texte, std::string(1, separateur));

    verifier(!suivant.empty());
    const std::optional<double> relu = lireSimplement(suivant, separateur);
    verifier(relu.has_value());
    // Plain digits: never an exponent, never a leading "+".
    verifier(suivant.find_first_not_of("-0123456789,.") == std::string::npos);
    const std::optional<double> tape = lireSimplement(texte, separateur);
    verifier(tape ? *relu == *tape + 1.0 : suivant == "1");
    return 0;
}
