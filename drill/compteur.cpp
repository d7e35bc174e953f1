// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compteur.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <system_error>

namespace brivane {

namespace {

bool estChiffre(char c) {
    return c >= '0' && c <= '9';
}

// Every Unicode space (the White_Space property), in UTF-8: a pasted count can bring a line
// end, a no-break space or a typographic space as well as a tab.
constexpr std::array<std::string_view, 25> espaces{
    "\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

// The space that texte starts with (devant) or ends with, if any.
std::string_view espaceAuBord(std::string_view texte, bool devant) {
    for (const std::string_view espace : espaces) {
        if (devant ? texte.starts_with(espace) : texte.ends_with(espace)) {
            return espace;
        }
    }
    return {};
}

std::string_view sansEspacesAutour(std::string_view texte) {
    for (auto espace = espaceAuBord(texte, true); !espace.empty();
         espace = espaceAuBord(texte, true)) {
        texte.remove_prefix(espace.size());
    }
    for (auto espace = espaceAuBord(texte, false); !espace.empty();
         espace = espaceAuBord(texte, false)) {
        texte.remove_suffix(espace.size());
    }
    return texte;
}

std::string_view prendreChiffres(std::string_view& texte) {
    std::size_t n = 0;
    while (n < texte.size() && estChiffre(texte[n])) {
        ++n;
    }
    const std::string_view chiffres = texte.substr(0, n);
    texte.remove_prefix(n);
    return chiffres;
}

// A count read from the player's text, with the number of decimals the player wrote.
struct Compte {
    double valeur;
    std::size_t decimales;
};

// Reads [sign] digits [separator digits], nothing else: no exponent, no "inf" or "nan".
std::optional<Compte> lireNombre(std::string_view texte, std::string_view separateur) {
    texte = sansEspacesAutour(texte);
    std::string ecrit; // the same number in the form from_chars reads
    if (!texte.empty() && (texte.front() == '-' || texte.front() == '+')) {
        if (texte.front() == '-') {
            ecrit += '-';
        }
        texte.remove_prefix(1);
    }
    const std::string_view entiers = prendreChiffres(texte);
    std::string_view decimales;
    if (!separateur.empty() && texte.starts_with(separateur)) {
        texte.remove_prefix(separateur.size());
        decimales = prendreChiffres(texte);
    }
    if (!texte.empty() || (entiers.empty() && decimales.empty())) {
        return std::nullopt;
    }
    ecrit.append(entiers.empty() ? "0" : entiers);
    if (!decimales.empty()) {
        ecrit.append(".").append(decimales);
    }
    double valeur = 0;
    const auto [fin, erreur] = std::from_chars(ecrit.data(), ecrit.data() + ecrit.size(), valeur);
    if (erreur != std::errc{} || fin != ecrit.data() + ecrit.size() || !std::isfinite(valeur)) {
        return std::nullopt; // beyond the range of a double
    }
    return Compte{valeur, decimales.size()};
}

// A double holds 15 significant decimal digits faithfully: a sum written with more shows the
// binary rounding of its fraction (16,009999999999998 for 15,01 + 1).
constexpr int chiffresSurs = 15;

int chiffresDeLaPartieEntiere(double valeur) {
    int chiffres = 1;
    for (double reste = std::fabs(valeur); reste >= 10.0 && chiffres < chiffresSurs;
         reste /= 10.0) {
        ++chiffres;
    }
    return chiffres;
}

// "-0,00" is zero too, and the player never typed a sign in front of it.
void sansMoinsDevantZero(std::string& texte) {
    if (texte.starts_with('-') && texte.find_first_of("123456789") == std::string::npos) {
        texte.erase(0, 1);
    }
}

void sansZerosDeFin(std::string& texte) {
    if (texte.find('.') == std::string::npos) {
        return;
    }
    texte.erase(texte.find_last_not_of('0') + 1);
    if (texte.ends_with('.')) {
        texte.pop_back();
    }
}

// How many of the typed decimals the sum holds faithfully: a double's 15 significant digits,
// counted on the larger of the count and the sum, since 1 - 0,999999999999999 holds the
// rounding of the count itself.
int decimalesSures(const Compte& compte, double somme) {
    const double ampleur = std::max(std::fabs(compte.valeur), std::fabs(somme));
    const auto tapees = static_cast<int>(std::min<std::size_t>(compte.decimales, chiffresSurs));
    return std::min(tapees, chiffresSurs - chiffresDeLaPartieEntiere(ampleur));
}

// Plain digits, never an exponent. A whole number is as short as reads back; a fraction is
// written with the given decimals at most, without trailing zeros.
std::string ecrireNombre(double valeur, std::optional<int> decimales, std::string_view separateur) {
    // Wide enough for the longest fixed form of any double (309 digits and a sign).
    std::array<char, 512> tampon{};
    char* const debut = tampon.data();
    char* const fin = tampon.data() + tampon.size();
    const std::to_chars_result resultat =
        decimales ? std::to_chars(debut, fin, valeur, std::chars_format::fixed, *decimales)
                  : std::to_chars(debut, fin, valeur, std::chars_format::fixed);
    std::string texte(debut, resultat.ptr);
    sansZerosDeFin(texte);
    sansMoinsDevantZero(texte);
    if (const auto point = texte.find('.'); point != std::string::npos) {
        texte.replace(point, 1, separateur);
    }
    return texte;
}

} // namespace

std::string secondeSuivante(std::string_view texte, std::string_view separateurDecimal) {
    const Compte compte = lireNombre(texte, separateurDecimal).value_or(Compte{0.0, 0});
    const double somme = compte.valeur + 1.0;
    if (compte.decimales == 0) {
        return ecrireNombre(somme, std::nullopt, separateurDecimal);
    }
    return ecrireNombre(somme, decimalesSures(compte, somme), separateurDecimal);
}

} // namespace brivane
