// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compteur.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

namespace brivane {

namespace {

bool estChiffre(char c) {
    return c >= '0' && c <= '9';
}

std::string_view sansEspacesAutour(std::string_view texte) {
    constexpr std::string_view espaces = " \t";
    const auto debut = texte.find_first_not_of(espaces);
    if (debut == std::string_view::npos) {
        return {};
    }
    const auto fin = texte.find_last_not_of(espaces);
    return texte.substr(debut, fin - debut + 1);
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

// Reads [sign] digits [separator digits], nothing else: no exponent, no "inf" or "nan".
std::optional<double> lireNombre(std::string_view texte, std::string_view separateur) {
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
    return valeur;
}

// Plain digits, never an exponent; a fraction only where there is one, as short as reads back.
std::string ecrireNombre(double valeur, std::string_view separateur) {
    // Wide enough for the longest fixed form of any double (309 digits and a sign).
    std::array<char, 512> tampon{};
    const auto resultat = std::to_chars(tampon.data(), tampon.data() + tampon.size(), valeur,
                                        std::chars_format::fixed);
    std::string texte(tampon.data(), resultat.ptr);
    if (const auto point = texte.find('.'); point != std::string::npos) {
        texte.replace(point, 1, separateur);
    }
    return texte;
}

} // namespace

std::string secondeSuivante(std::string_view texte, std::string_view separateurDecimal) {
    const double compte = lireNombre(texte, separateurDecimal).value_or(0.0);
    return ecrireNombre(compte + 1.0, separateurDecimal);
}

} // namespace brivane
