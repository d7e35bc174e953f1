#include "drill/compteur.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

namespace brivane {
namespace {

struct CasTic {
    std::string texte;
    std::string separateur;
    std::string attendu;
};

void PrintTo(const CasTic& cas, std::ostream* os) {
    *os << '"' << cas.texte << "\" (" << cas.separateur << ")";
}

class Tic : public testing::TestWithParam<CasTic> {};

TEST_P(Tic, DonneLeCompteSuivant) {
    const CasTic& cas = GetParam();
    EXPECT_EQ(secondeSuivante(cas.texte, cas.separateur), cas.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Lisibles, Tic,
    testing::Values(CasTic{"0", ",", "1"}, CasTic{"9", ",", "10"}, CasTic{"99", ",", "100"},
                    CasTic{"7", ",", "8"}, CasTic{"8", ".", "9"}, CasTic{"2,5", ",", "3,5"},
                    CasTic{"2.5", ".", "3.5"}, CasTic{"0,25", ",", "1,25"},
                    CasTic{",5", ",", "1,5"}, CasTic{"5,", ",", "6"}, CasTic{"007", ",", "8"},
                    CasTic{" 7 ", ",", "8"}, CasTic{"\t12  ", ",", "13"}, CasTic{"+3", ",", "4"},
                    CasTic{"-5", ",", "-4"}, CasTic{"-1", ",", "0"}, CasTic{"-0,5", ",", "0,5"},
                    CasTic{"-0", ",", "1"}, CasTic{"2\u066B5", "\u066B", "3\u066B5"},
                    CasTic{"86399", ",", "86400"}));

// A spoiled count starts again from nothing.
INSTANTIATE_TEST_SUITE_P(
    Illisibles, Tic,
    testing::Values(CasTic{"", ",", "1"}, CasTic{"   ", ",", "1"}, CasTic{"abc", ",", "1"},
                    CasTic{"7a", ",", "1"}, CasTic{"inf", ",", "1"}, CasTic{"nan", ",", "1"},
                    CasTic{"-", ",", "1"}, CasTic{"+", ",", "1"}, CasTic{",", ",", "1"},
                    CasTic{"1e3", ",", "1"}, CasTic{"0x10", ",", "1"}, CasTic{"2.5", ",", "1"},
                    CasTic{"2,5", ".", "1"}, CasTic{"1 2", ",", "1"}, CasTic{"--1", ",", "1"},
                    CasTic{"\xff\xfe", ",", "1"}, CasTic{"\xc3", ",", "1"},
                    CasTic{std::string(1, '\0'), ",", "1"}, CasTic{"４", ",", "1"}));

double relire(const std::string& texte) {
    double valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    EXPECT_EQ(erreur, std::errc{});
    EXPECT_EQ(fin, texte.data() + texte.size()) << texte;
    return valeur;
}

TEST(Tic, LesGrandsEntiersRestentEnChiffres) {
    EXPECT_EQ(secondeSuivante("9007199254740991", ","), "9007199254740992");
    // Beyond 2^53 a double no longer holds every whole number: the sum rounds back.
    EXPECT_EQ(secondeSuivante("9007199254740992", ","), "9007199254740992");

    const std::string grand = "1" + std::string(300, '0');
    const std::string suivant = secondeSuivante(grand, ",");
    EXPECT_EQ(suivant.find_first_not_of("0123456789"), std::string::npos) << suivant;
    EXPECT_EQ(relire(suivant), 1e300);
}

TEST(Tic, UnNombreTropGrandPourUnDoubleRepartDeUn) {
    EXPECT_EQ(secondeSuivante(std::string(400, '9'), ","), "1");
}

TEST(Tic, UnTexteImmenseNeFaitPasTomberLeCompteur) {
    EXPECT_EQ(secondeSuivante(std::string(1 << 20, 'x'), ","), "1");
    EXPECT_EQ(secondeSuivante(std::string(1 << 20, '0') + "41", ","), "42");
}

TEST(Tic, UnCompteSuitLesTicsUnParUn) {
    std::string compte = "0";
    for (int i = 0; i < 86400; ++i) {
        compte = secondeSuivante(compte, ",");
    }
    EXPECT_EQ(compte, "86400");
}

} // namespace
} // namespace brivane
