// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any answer against any exercise: the verdict is right exactly when the answer is the
// expected digits, and its texts match it.
#include "drill/tirage.h"
#include "drill/verdict.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille < 5) {
        return 0;
    }
    brivane::Exercice exercice;
    if ((donnees[0] & 0x80U) == 0) { // otherwise the window has drawn nothing yet
        const auto operation = static_cast<brivane::Operation>(donnees[0] % 4);
        SourceDesOctets source(static_cast<std::uint16_t>(donnees[1] << 8U | donnees[2]),
                               static_cast<std::uint16_t>(donnees[3] << 8U | donnees[4]));
        exercice = brivane::tirerExercice(operation, source, 0.0F);
    }
    const std::string_view reponse(reinterpret_cast<const char*>(donnees + 5), taille - 5);

    const brivane::Verdict verdict = brivane::verifierReponse(exercice, reponse);

    if (!exercice.resultat) {
        verifier(!verdict.juste && verdict.titre == "Brivane");
        return 0;
    }
    const std::string attendu = std::to_string(static_cast<int>(*exercice.resultat));
    verifier(verdict.juste == (reponse == attendu));
    verifier(verdict.juste ? verdict.message == "Bravo, c'est la bonne réponse."
                           : verdict.message == "Perdu, la réponse est " + attendu);
    verifier(verdict.titre == (verdict.juste ? "Bravo" : "Perdu"));
    verifier(verdict.icone ==
             (verdict.juste ? brivane::Icone::exclamation : brivane::Icone::critique));
    return 0;
}
