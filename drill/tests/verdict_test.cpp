#include "drill/verdict.h"

#include <gtest/gtest.h>

namespace brivane {
namespace {

const Exercice quaranteDeux{40, 2, 42};
const Exercice zero{0, 0, 0};

TEST(Verdict, LaBonneReponseEstFelicitee) {
    const Verdict attendu{true, "Bravo, c'est la bonne réponse.", "Bravo", Icone::exclamation};
    EXPECT_EQ(verifierReponse(quaranteDeux, "42"), attendu);
    EXPECT_EQ(verifierReponse(zero, "0"), attendu);
}

class ReponseFausse : public testing::TestWithParam<const char*> {};

// Compared as text, character by character: nothing is trimmed or read as a number.
TEST_P(ReponseFausse, DonneLaReponseAttendue) {
    const Verdict attendu{false, "Perdu, la réponse est 42", "Perdu", Icone::critique};
    EXPECT_EQ(verifierReponse(quaranteDeux, GetParam()), attendu);
}

INSTANTIATE_TEST_SUITE_P(Quarantedeux, ReponseFausse,
                         testing::Values("042", " 42", "42 ", "42.0", "42,0", "+42",
                                         "quarante-deux", "", "4", "420", "４２"));

TEST(Verdict, UneReponseVideAZeroEstFausse) {
    const Verdict attendu{false, "Perdu, la réponse est 0", "Perdu", Icone::critique};
    EXPECT_EQ(verifierReponse(zero, ""), attendu);
}

TEST(Verdict, SansExerciceOnDemandeDeChoisirUneOperation) {
    const Verdict attendu{false, "Choisissez d'abord une opération.", "Brivane",
                          Icone::exclamation};
    EXPECT_EQ(verifierReponse(Exercice{}, ""), attendu);
    EXPECT_EQ(verifierReponse(Exercice{}, "0"), attendu);
}

TEST(Verdict, VerifierDeuxFoisDonneLeMemeVerdict) {
    const Exercice exercice{7, 12, 84};
    EXPECT_EQ(verifierReponse(exercice, "84"), verifierReponse(exercice, "84"));
    EXPECT_EQ(verifierReponse(exercice, "48"), verifierReponse(exercice, "48"));
}

TEST(Verdict, LesIconesGardentLeursNumerosDeStyle) {
    EXPECT_EQ(static_cast<int>(Icone::exclamation), 48);
    EXPECT_EQ(static_cast<int>(Icone::critique), 16);
}

} // namespace
} // namespace brivane
