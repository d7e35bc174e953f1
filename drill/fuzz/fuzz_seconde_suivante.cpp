// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text typed into the seconds box: the next count is never empty, always reads as a
// number, and is the typed number plus one, or "1" when the text is no number. Unicode spaces
// around the number do not count. Where the sum
// has at most 15 significant digits, the text is that exact decimal sum.
#include "drill/compteur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Unicode's White_Space code points.
bool espaceUnicode(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

bool suite(char octet) {
    return (static_cast<unsigned char>(octet) & 0xC0U) == 0x80U;
}

// The code point that a well-formed UTF-8 sequence of n bytes holds, or nothing: an overlong
// form (E0 80 8D for a carriage return), a surrogate or a value beyond U+10FFFF is none.
std::optional<char32_t> decoder(std::string_view octets) {
    const auto premier = static_cast<unsigned char>(octets.front());
    const std::size_t n = premier < 0x80U ? 1 : premier >= 0xF0U ? 4 : premier >= 0xE0U ? 3 : 2;
    if (octets.size() != n || (n > 1 && premier < 0xC2U) || premier > 0xF4U) {
        return std::nullopt;
    }
    char32_t c = n == 1 ? premier : premier & (0x7FU >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if (!suite(octets[i])) {
            return std::nullopt;
        }
        c = (c << 6U) | (static_cast<unsigned char>(octets[i]) & 0x3FU);
    }
    constexpr std::array<char32_t, 5> plusPetit{0, 0, 0x80, 0x800, 0x10000};
    if (c < plusPetit.at(n) || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    return c;
}

// The text without the spaces around it, decoded one code point at a time from each end.
std::string_view sansEspaces(std::string_view texte) {
    while (!texte.empty()) {
        std::size_t n = 1;
        while (n < texte.size() && n < 4 && suite(texte[n])) {
            ++n;
        }
        const auto c = decoder(texte.substr(0, n));
        if (!c || !espaceUnicode(*c)) {
            break;
        }
        texte.remove_prefix(n);
    }
    while (!texte.empty()) {
        std::size_t n = 1;
        while (n < texte.size() && n < 4 && suite(texte[texte.size() - n])) {
            ++n;
        }
        const auto c = decoder(texte.substr(texte.size() - n));
        if (!c || !espaceUnicode(*c)) {
            break;
        }
        texte.remove_suffix(n);
    }
    return texte;
}

// An oracle written apart from the code under test: strict [sign]digits[sep digits] between
// Unicode spaces, turned into C notation and read by strtod.
std::optional<double> lireSimplement(std::string_view texte, char separateur) {
    texte = sansEspaces(texte);
    if (texte.empty()) {
        return std::nullopt;
    }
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

// The typed number as a whole number of units of its last decimal, which the exact decimal sum
// is computed from; nothing when it has more than 15 significant digits. A whole number gives
// no decimals and is checked by value.
struct Decimal {
    std::int64_t unites; // signed
    std::size_t decimales;
};

std::optional<Decimal> lireEnDecimal(std::string_view texte, char separateur) {
    texte = sansEspaces(texte);
    const bool negatif = texte.starts_with('-');
    if (negatif || texte.starts_with('+')) {
        texte.remove_prefix(1);
    }
    const auto virgule = texte.find(separateur);
    if (virgule == std::string_view::npos || virgule + 1 == texte.size()) {
        return Decimal{0, 0}; // a whole number: checked by value
    }
    std::string chiffres(texte.substr(0, virgule));
    chiffres += texte.substr(virgule + 1);
    chiffres.erase(0, std::min(chiffres.find_first_not_of('0'), chiffres.size()));
    const std::size_t decimales = texte.size() - virgule - 1;
    if (chiffres.size() > 15 || decimales > 14) {
        return std::nullopt; // "0,"-and-14 decimals is already 15 digits
    }
    const std::int64_t unites = chiffres.empty() ? 0 : std::stoll(chiffres);
    return Decimal{negatif ? -unites : unites, decimales};
}

// n units of 10^-decimales, written the game's way: no trailing zeros, no "-0".
std::string ecrireDecimal(std::int64_t unites, std::size_t decimales, char separateur) {
    const bool negatif = unites < 0;
    std::string chiffres = std::to_string(negatif ? -unites : unites);
    if (chiffres.size() <= decimales) {
        chiffres.insert(0, decimales + 1 - chiffres.size(), '0');
    }
    std::string texte = chiffres.substr(0, chiffres.size() - decimales);
    std::string fraction = chiffres.substr(chiffres.size() - decimales);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (!fraction.empty()) {
        texte += separateur + fraction;
    }
    if (negatif && texte.find_first_not_of("0,.") != std::string::npos) {
        texte.insert(0, 1, '-');
    }
    return texte;
}

std::int64_t puissanceDeDix(std::size_t n) {
    std::int64_t p = 1;
    while (n-- > 0) {
        p *= 10;
    }
    return p;
}

std::size_t decimalesEcrites(const std::string& texte, char separateur) {
    const auto virgule = texte.find(separateur);
    return virgule == std::string::npos ? 0 : texte.size() - virgule - 1;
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
    if (!tape) {
        verifier(suivant == "1");
        return 0;
    }
    const std::optional<Decimal> fraction = lireEnDecimal(texte, separateur);
    if (fraction && fraction->decimales == 0) {
        verifier(*relu == *tape + 1.0); // a whole number, as exact as a double is
        return 0;
    }
    if (fraction) {
        const std::int64_t somme = fraction->unites + puissanceDeDix(fraction->decimales);
        const std::int64_t limite = puissanceDeDix(15);
        const bool quinzeChiffres = std::abs(fraction->unites) < limite && std::abs(somme) < limite;
        if (quinzeChiffres) {
            verifier(suivant == ecrireDecimal(somme, fraction->decimales, separateur));
            return 0;
        }
    }
    // Beyond 15 digits: the sum rounded to the decimals written, never more than typed.
    const std::size_t ecrites = decimalesEcrites(suivant, separateur);
    verifier(ecrites <= decimalesEcrites(std::string(sansEspaces(texte)), separateur));
    const double demiUnite = 0.5 / std::pow(10.0, static_cast<double>(ecrites));
    verifier(std::fabs(*relu - (*tape + 1.0)) <=
             demiUnite * (1 + 1e-9) + std::max({std::fabs(*tape), std::fabs(*relu), 1.0}) * 1e-15);
    return 0;
}
