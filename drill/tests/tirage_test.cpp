// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/tirage.h"

#include "source_choisie.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace brivane {
namespace {

// Checks the drawing of exercises from fixed inputs up to the real generator. Chosen draws go
// through SourceChoisie, whose journal also shows the order of calls; the game's own entry point
// is compared with a reference generator seeded with the expected local time; thousands of real
// draws are held to the arithmetic rules. The last tests cover the generator alone and the text of
// a number. presqueUn, the greatest double below 1, is the highest draw possible and so reaches
// the top of each range.
const double presqueUn = std::nextafter(1.0, 0.0);

// The draws d1 and d2 are scaled and floored, then combined. For division_48_8, floor(10 * 0.65) =
// 6 is the answer and floor(30 * 0.25) + 1 = 8 the divisor, so the first number is 6 * 8 = 48.
struct CasTirage {
    const char* nom; // the case's name in test reports
    Operation operation;
    double d1;
    double d2;
    Exercice attendu; // nombre1, nombre2, resultat
};

void PrintTo(const CasTirage& cas, std::ostream* os) {
    *os << cas.nom;
}

class TirageChoisi : public testing::TestWithParam<CasTirage> {};

TEST_P(TirageChoisi, RemplitLExerciceSelonSaLigne) {
    const CasTirage& cas = GetParam();
    SourceChoisie source({cas.d1, cas.d2});
    // The time of day has no effect here: SourceChoisie only logs the seed and hands out its draws
    // regardless.
    EXPECT_EQ(tirerExercice(cas.operation, source, 0.0F), cas.attendu);
}

// The middle rows tell d1 from d2, so a swap of the two draws shows.
INSTANTIATE_TEST_SUITE_P(
    ParOperation, TirageChoisi,
    testing::Values(
        CasTirage{"addition_zero", Operation::addition, 0.0, 0.0, {0, 0, 0}},
        CasTirage{"addition_57_312", Operation::addition, 0.057, 0.3125, {57, 312, 369}},
        CasTirage{"addition_maximum", Operation::addition, presqueUn, presqueUn, {999, 999, 1998}},
        CasTirage{"soustraction_zero", Operation::soustraction, 0.0, 0.0, {0, 0, 0}},
        CasTirage{"soustraction_59_17", Operation::soustraction, 0.42, 0.17, {59, 17, 42}},
        CasTirage{
            "soustraction_maximum", Operation::soustraction, presqueUn, presqueUn, {198, 99, 99}},
        CasTirage{"multiplication_0_57", Operation::multiplication, 0.0, 0.575, {0, 57, 0}},
        CasTirage{"multiplication_7_12", Operation::multiplication, 0.75, 0.12, {7, 12, 84}},
        CasTirage{"multiplication_maximum",
                  Operation::multiplication,
                  presqueUn,
                  presqueUn,
                  {9, 99, 891}},
        CasTirage{"division_0_13", Operation::division, 0.0, 0.4, {0, 13, 0}},
        CasTirage{"division_48_8", Operation::division, 0.65, 0.25, {48, 8, 6}},
        CasTirage{"division_0_1", Operation::division, 0.0, 0.0, {0, 1, 0}},
        CasTirage{"division_maximum", Operation::division, presqueUn, presqueUn, {270, 30, 9}}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(Tirage, ReensemenceDeLHeurePuisTireDeuxFois) {
    for (const Operation operation : toutesLesOperations) {
        SourceChoisie source({0.5, 0.5});
        tirerExercice(operation, source, 45296.25F);
        // Comparing the whole journal fixes the order and the number of calls: a seed taken after
        // a draw, or a third draw, would fail.
        EXPECT_EQ(source.journal, (std::vector{uneGraine(45296.25F), unTirage, unTirage}));
    }
}

// The process's time zone for one test, set back afterwards.
class FuseauHoraire {
public:
    // The old value is copied into a string before the change, because the pointer getenv returns
    // may not survive setting the variable.
    explicit FuseauHoraire(const char* fuseau) {
        if (const char* ancien = std::getenv("TZ")) {
            ancien_ = ancien;
        }
        definir(fuseau);
    }
    // An empty ancien_ means TZ was not set before, so it is removed rather than set to an empty
    // text.
    ~FuseauHoraire() { definir(ancien_ ? ancien_->c_str() : nullptr); }
    // A copy would restore the time zone a second time, at the end of its own life.
    FuseauHoraire(const FuseauHoraire&) = delete;
    FuseauHoraire& operator=(const FuseauHoraire&) = delete;

private:
    // A null fuseau removes the variable; on Windows, setting it to an empty text does that. The
    // tzset call then makes the C library take up the change.
    static void definir(const char* fuseau) {
#ifdef _WIN32
        _putenv_s("TZ", fuseau != nullptr ? fuseau : "");
        _tzset();
#else
        if (fuseau != nullptr) {
            setenv("TZ", fuseau, 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
#endif
    }

    std::optional<std::string> ancien_;
};

struct CasHeure {
    const char* nom;
    std::chrono::system_clock::time_point instant; // in UTC
    float heureLocale;                             // seconds since local midnight
};

// The game's own entry point, its generator and its clock reading, with the instant given.
// Five and a half hours east of UTC, so that a seed taken in UTC shows.
TEST(TirageDuJeu, ReensemenceDeLHeureLocaleAvantChaqueTirage) {
    using namespace std::chrono;
    // In a POSIX TZ text the sign is reversed: -5:30 means local time is UTC plus 5:30. The object
    // must have a name, since a temporary would restore the old zone at once.
    const FuseauHoraire fuseau("BRV-5:30");
    const sys_days jour = 2026y / March / 1;
    // The second case passes local midnight: 20:00 plus 5:30 is 25:30, or 01:30 the next day,
    // hence 3600 + 1800 + 0.75 = 5400.75. Quarters of a second at this size are exact in a float,
    // so the seeds can match bit for bit.
    const std::array<CasHeure, 2> heures{{
        {"apres_midi", jour + 10h + 250ms, 55800.25F}, // 15:30:00.25 local
        {"lendemain", jour + 20h + 750ms, 5400.75F},   // 01:30:00.75 local, the next day
    }};
    for (const CasHeure& cas : heures) {
        const Horloge horloge = [&cas] {
            return cas.instant;
        };
        for (const Operation operation : toutesLesOperations) {
            GenerateurMersenne reference;
            // The reference takes the overload with an explicit source and time, so only the clock
            // reading and the conversion to local time can make the two exercises differ.
            const Exercice attendu = tirerExercice(operation, reference, cas.heureLocale);
            // Twice at the same instant, the same exercise: re-seeded before each draw.
            EXPECT_EQ(tirerExercice(operation, horloge), attendu) << cas.nom;
            EXPECT_EQ(tirerExercice(operation, horloge), attendu) << cas.nom;
        }
    }
}

TEST(Tirage, RemplitToujoursLesTroisNombres) {
    for (const Operation operation : toutesLesOperations) {
        SourceChoisie source({0.3, 0.6});
        const Exercice exercice = tirerExercice(operation, source, 1.0F);
        // This tests that the optionals are filled, not that they are nonzero: one holding 0 would
        // pass.
        EXPECT_TRUE(exercice.nombre1 && exercice.nombre2 && exercice.resultat);
    }
}

// Many real draws from the shipped generator, over a spread of seeds.
TEST(Tirage, LesVraisTiragesRestentDansLesRegles) {
    GenerateurMersenne generateur;
    for (int i = 0; i < 20000; ++i) {
        const auto heure = static_cast<float>(i) * 4.32F; // about a whole day
        const Exercice a = tirerExercice(Operation::addition, generateur, heure);
        // FAIL leaves the test at once, so the dereferences below are reached only with all three
        // numbers present.
        if (!a.nombre1 || !a.nombre2 || !a.resultat) {
            FAIL() << "addition left a number empty";
        }
        EXPECT_LE(*a.resultat, 1998.0F);
        // Exact comparison of floats is sound here: these are whole numbers far below 2^24, which
        // a float holds exactly.
        EXPECT_EQ(*a.nombre1 + *a.nombre2, *a.resultat);

        const Exercice s = tirerExercice(Operation::soustraction, generateur, heure);
        if (!s.nombre1 || !s.nombre2 || !s.resultat) {
            FAIL() << "soustraction left a number empty";
        }
        EXPECT_GE(*s.resultat, 0.0F);
        EXPECT_LE(*s.resultat, 99.0F);
        EXPECT_GE(*s.nombre1, *s.nombre2);
        EXPECT_EQ(*s.nombre1 - *s.nombre2, *s.resultat);

        const Exercice m = tirerExercice(Operation::multiplication, generateur, heure);
        if (!m.nombre1 || !m.nombre2 || !m.resultat) {
            FAIL() << "multiplication left a number empty";
        }
        EXPECT_LE(*m.nombre1, 9.0F);
        EXPECT_LE(*m.nombre2, 99.0F);

        const Exercice d = tirerExercice(Operation::division, generateur, heure);
        if (!d.nombre1 || !d.nombre2 || !d.resultat) {
            FAIL() << "division left a number empty";
        }
        // ASSERT stops the test before the remainder and the quotient below are taken with a zero
        // divisor.
        ASSERT_GE(*d.nombre2, 1.0F);
        EXPECT_LE(*d.nombre2, 30.0F);
        EXPECT_EQ(std::fmod(*d.nombre1, *d.nombre2), 0.0F);
        EXPECT_EQ(*d.nombre1 / *d.nombre2, *d.resultat);
        EXPECT_LE(*d.resultat, 9.0F);
    }
}

TEST(GenerateurMersenne, UneGraineDonneToujoursLaMemeSuiteDansZeroUn) {
    GenerateurMersenne premier;
    GenerateurMersenne second;
    premier.reensemencer(3600.5F);
    second.reensemencer(3600.5F);
    for (int i = 0; i < 1000; ++i) {
        const double d = premier.tirer();
        EXPECT_EQ(d, second.tirer());
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
}

TEST(GenerateurMersenne, DeuxHeuresProchesDonnentDesSuitesDifferentes) {
    GenerateurMersenne premier;
    GenerateurMersenne second;
    premier.reensemencer(3600.5F);
    // The next float after 3600.5 is only 1/4096 of a second later. The seed is the float's bit
    // pattern, not its whole seconds, so even this step changes it.
    second.reensemencer(std::nextafter(3600.5F, 4000.0F));
    EXPECT_NE(premier.tirer(), second.tirer());
}

TEST(TexteNombre, ChiffresSeulsOuTexteVide) {
    // No number gives an empty text, while a number that is zero gives "0"; the two must stay
    // distinct.
    EXPECT_EQ(texteNombre(std::nullopt), "");
    EXPECT_EQ(texteNombre(0.0F), "0");
    EXPECT_EQ(texteNombre(57.0F), "57");
    EXPECT_EQ(texteNombre(1998.0F), "1998");
}

} // namespace
} // namespace brivane
