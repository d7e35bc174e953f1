// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any answer against any exercise: the exercise is the one its two draws give, the verdict is
// right exactly when the answer reads as the expected whole number written without leading
// zeros, and its texts match it. The expectations are worked out here in whole numbers.
#include "drill/tirage.h"
#include "drill/verdict.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Draws taken from the fuzzer's bytes, so that it explores every exercise.
class SourceDesOctets final : public brivane::SourceAleatoire {
public:
    SourceDesOctets(std::uint16_t premier, std::uint16_t second)
        : tirages_{premier, second} {}
    void reensemencer(float /*graine*/) override {}
    double tirer() override { return tirages_.at(pris_++ % 2) / 65536.0; }

private:
    std::array<std::uint16_t, 2> tirages_;
    unsigned pris_ = 0;
};

void verifier(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The oracle, apart from the code under test. A draw d = v / 65536 makes floor(N * d) the whole
// number (N * v) >> 16, exactly, so the exercise follows from the bytes in integers alone.
struct Attendu {
    long nombre1;
    long nombre2;
    long resultat;
};

Attendu exerciceAttendu(unsigned operation, std::uint16_t premier, std::uint16_t second) {
    const auto sous = [](long etendue, std::uint16_t v) {
        return (etendue * v) >> 16U;
    };
    switch (operation) {
    case 0: // addition
        return {sous(1000, premier), sous(1000, second), sous(1000, premier) + sous(1000, second)};
    case 1: // soustraction, built from its answer
        return {sous(100, premier) + sous(100, second), sous(100, second), sous(100, premier)};
    case 2: // multiplication
        return {sous(10, premier), sous(100, second), sous(10, premier) * sous(100, second)};
    default: // division, built from its answer, by 1 to 30
        return {sous(10, premier) * (sous(30, second) + 1), sous(30, second) + 1,
                sous(10, premier)};
    }
}

// The answer read as the player's digits: nothing but ASCII digits, no leading zero, at most
// four of them; otherwise no answer at all.
std::optional<long> lireReponse(std::string_view reponse) {
    if (reponse.empty() || reponse.size() > 4 || (reponse.size() > 1 && reponse.front() == '0')) {
        return std::nullopt;
    }
    long valeur = 0;
    for (const char c : reponse) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        valeur = valeur * 10 + (c - '0');
    }
    return valeur;
}

std::string chiffres(long n) {
    std::string texte;
    do {
        texte.insert(texte.begin(), static_cast<char>('0' + n % 10));
        n /= 10;
    } while (n > 0);
    return texte;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille < 5) {
        return 0;
    }
    const bool sansTirage = (donnees[0] & 0x80U) != 0; // the window has drawn nothing yet
    const unsigned operation = donnees[0] % 4U;
    const auto premier = static_cast<std::uint16_t>(donnees[1] << 8U | donnees[2]);
    const auto second = static_cast<std::uint16_t>(donnees[3] << 8U | donnees[4]);
    brivane::Exercice exercice;
    if (!sansTirage) {
        SourceDesOctets source(premier, second);
        exercice = brivane::tirerExercice(static_cast<brivane::Operation>(operation), source, 0.0F);
    }
    const std::string_view reponse(reinterpret_cast<const char*>(donnees + 5), taille - 5);

    const brivane::Verdict verdict = brivane::verifierReponse(exercice, reponse);

    if (sansTirage) {
        verifier(!verdict.juste && verdict.titre == "Brivane");
        return 0;
    }
    const Attendu attendu = exerciceAttendu(operation, premier, second);
    verifier(exercice.nombre1 && exercice.nombre2 && exercice.resultat);
    verifier(*exercice.nombre1 == static_cast<float>(attendu.nombre1) &&
             *exercice.nombre2 == static_cast<float>(attendu.nombre2) &&
             *exercice.resultat == static_cast<float>(attendu.resultat));
    const std::optional<long> lue = lireReponse(reponse);
    const bool juste = lue && *lue == attendu.resultat;
    verifier(verdict.juste == juste);
    verifier(juste ? verdict.message == "Bravo, c'est la bonne réponse."
                   : verdict.message == "Perdu, la réponse est " + chiffres(attendu.resultat));
    verifier(verdict.titre == (juste ? "Bravo" : "Perdu"));
    verifier(verdict.icone == (juste ? brivane::Icone::exclamation : brivane::Icone::critique));
    return 0;
}
