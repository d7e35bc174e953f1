// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zone_de_travail.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace brivane {
namespace {

// Two monitors side by side on one X screen of 1824 x 768: the primary one on the right.
const QSize racine(1824, 768);
const QRect principal(800, 0, 1024, 768);
const QRect aGauche(0, 0, 800, 600);

struct CasReserves {
    const char* nom; // the case's name in test reports
    QRect moniteur;
    std::vector<Reserve> reserves;
    QRect attendu;
};

void PrintTo(const CasReserves& cas, std::ostream* os) {
    *os << cas.nom;
}

class ZoneLibre : public testing::TestWithParam<CasReserves> {};

TEST_P(ZoneLibre, LesBandesQuiTouchentLeMoniteurLeRetrecissent) {
    const CasReserves& cas = GetParam();
    EXPECT_EQ(zoneLibre(cas.moniteur, racine, cas.reserves), cas.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ZoneLibre,
    testing::Values(
        CasReserves{"sans_panneau", principal, {}, principal},
        // A dock of 60 px along the right edge, as fvwm's.
        CasReserves{"dock_a_droite", principal, {{Bord::droite, 60, 0, 767}}, {800, 0, 964, 768}},
        CasReserves{"barre_en_bas_du_principal",
                    principal,
                    {{Bord::bas, 30, 800, 1823}},
                    {800, 0, 1024, 738}},
        CasReserves{"barre_en_haut_et_dock_a_droite",
                    principal,
                    {{Bord::haut, 25, 800, 1823}, {Bord::droite, 60, 25, 767}},
                    {800, 25, 964, 743}},
        // Bands along the other monitor only leave the primary one whole.
        CasReserves{"barre_en_bas_de_l_autre", principal, {{Bord::bas, 198, 0, 799}}, principal},
        CasReserves{
            "barre_a_gauche_de_l_autre", principal, {{Bord::gauche, 40, 0, 599}}, principal},
        // The bottom band of the lower monitor reaches up from the X screen's bottom edge.
        CasReserves{"barre_en_bas_de_l_autre_sur_l_autre",
                    aGauche,
                    {{Bord::bas, 198, 0, 799}},
                    {0, 0, 800, 570}},
        CasReserves{"bande_sans_epaisseur", principal, {{Bord::gauche, 0, 0, 767}}, principal}),
    [](const testing::TestParamInfo<CasReserves>& cas) { return std::string(cas.param.nom); });

TEST(ZoneDuMoniteur, CelleQuiTientDansLeMoniteur) {
    const std::vector<QRect> zones{{0, 0, 800, 570}, {800, 0, 964, 768}};
    EXPECT_EQ(zoneDuMoniteur(principal, zones), QRect(800, 0, 964, 768));
    EXPECT_EQ(zoneDuMoniteur(aGauche, zones), QRect(0, 0, 800, 570));
}

TEST(ZoneDuMoniteur, AucuneSiChacuneDebordeOuSiIlNyEnAPas) {
    const std::vector<QRect> surLesDeux{{0, 0, 1824, 768}};
    EXPECT_EQ(zoneDuMoniteur(principal, surLesDeux), std::nullopt);
    EXPECT_EQ(zoneDuMoniteur(principal, {}), std::nullopt);
}

} // namespace
} // namespace brivane
