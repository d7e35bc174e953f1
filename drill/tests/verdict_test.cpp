// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/verdict.h"

#include <gtest/gtest.h>

#include <string>

namespace brivane {
namespace {

// Checks verifierReponse, which compares an answer with the text of the exercise's result. Each
// test compares a whole Verdict, so the flag, the message, the title and the icon must all agree
// at once. The cases go from right answers, through near misses and an exercise not yet drawn, to
// checks made one after another.
const Exercice quaranteDeux{40, 2, 42};
const Exercice zero{0, 0, 0};

TEST(Verdict, LaBonneReponseEstFelicitee) {
    const Verdict attendu{true, "Bravo, c'est la bonne réponse.", "Bravo", Icone::exclamation};
    EXPECT_EQ(verifierReponse(quaranteDeux, "42"), attendu);
    EXPECT_EQ(verifierReponse(zero, "0"), attendu);
}

struct CasReponse {
    const char* nom; // the case's name in test reports
    const char* reponse;
};

// Keeps reports readable: GoogleTest shows the case's name instead of the bytes of its two
// pointers.
void PrintTo(const CasReponse& cas, std::ostream* os) {
    *os << cas.nom;
}

class ReponseFausse : public testing::TestWithParam<CasReponse> {};

// Compared as text, character by character: nothing is trimmed or read as a number.
TEST_P(ReponseFausse, DonneLaReponseAttendue) {
    const Verdict attendu{false, "Perdu, la réponse est 42", "Perdu", Icone::critique};
    EXPECT_EQ(verifierReponse(quaranteDeux, GetParam().reponse), attendu);
}

// Several rows, such as "042", "+42" and "42.0", would pass if the answer were converted to a
// number first; here only the exact text "42" is right.
INSTANTIATE_TEST_SUITE_P(
    Quarantedeux, ReponseFausse,
    testing::Values(CasReponse{"zero_devant", "042"}, CasReponse{"espace_devant", " 42"},
                    CasReponse{"espace_derriere", "42 "}, CasReponse{"point_zero", "42.0"},
                    CasReponse{"virgule_zero", "42,0"}, CasReponse{"signe_plus", "+42"},
                    CasReponse{"en_lettres", "quarante-deux"}, CasReponse{"vide", ""},
                    CasReponse{"un_chiffre_de_moins", "4"}, CasReponse{"un_chiffre_de_plus", "420"},
                    CasReponse{"chiffres_pleine_chasse", "４２"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// The expected text is "0", which an empty answer doesn't equal; reading it as a number with a
// default of 0 would wrongly accept it.
TEST(Verdict, UneReponseVideAZeroEstFausse) {
    const Verdict attendu{false, "Perdu, la réponse est 0", "Perdu", Icone::critique};
    EXPECT_EQ(verifierReponse(zero, ""), attendu);
}

TEST(Verdict, SansExerciceOnDemandeDeChoisirUneOperation) {
    const Verdict attendu{false, "Choisissez d'abord une opération.", "Brivane",
                          Icone::exclamation};
    // The missing result must be caught before the comparison: its text is empty too, so an empty
    // answer would otherwise match and be judged right.
    EXPECT_EQ(verifierReponse(Exercice{}, ""), attendu);
    EXPECT_EQ(verifierReponse(Exercice{}, "0"), attendu);
}

// Each check stands alone: nothing of an earlier check, right or wrong, or of an earlier
// exercise, carries over to the next one.
TEST(Verdict, ChaqueVerificationNeDependQueDeSonExerciceEtDeSaReponse) {
    // The results, 84 and 6, are swapped as answers below, so a result kept from the previous
    // exercise would turn a wrong answer into a right one.
    const Exercice multiplication{7, 12, 84};
    const Exercice division{48, 8, 6};
    const Verdict bravo{true, "Bravo, c'est la bonne réponse.", "Bravo", Icone::exclamation};
    EXPECT_EQ(verifierReponse(multiplication, "84"), bravo);
    EXPECT_EQ(verifierReponse(division, "84"),
              (Verdict{false, "Perdu, la réponse est 6", "Perdu", Icone::critique}));
    EXPECT_EQ(verifierReponse(multiplication, "6"),
              (Verdict{false, "Perdu, la réponse est 84", "Perdu", Icone::critique}));
    EXPECT_EQ(verifierReponse(division, "6"), bravo);
    EXPECT_EQ(verifierReponse(multiplication, "84"), bravo);
}

} // namespace
} // namespace brivane
