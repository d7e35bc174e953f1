// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace brivane {
namespace {

struct CasPlacement {
    const char* nom; // the case's name in test reports
    QRect zone;
    QRect ecran;
    QSize client;
    QMargins cadre; // left, top, right, bottom
    QPoint attendu; // the client's top-left corner
};

void PrintTo(const CasPlacement& cas, std::ostream* os) {
    *os << cas.nom;
}

class Placement : public testing::TestWithParam<CasPlacement> {};

TEST_P(Placement, CentreLeCadreEtLeGardeALEcran) {
    const CasPlacement& cas = GetParam();
    EXPECT_EQ(coinDuClient(cas.zone, cas.ecran, cas.client, cas.cadre), cas.attendu);
}

const QRect ecran1024(0, 0, 1024, 768);
const QSize jeu(341, 230);

// The frames are those that openbox (1, 20, 1, 1), metacity (0, 37, 0, 0) and xfwm4
// (5, 29, 5, 5) draw. The middle of 1024 x 768 is between pixels 511 and 512, 383 and 384.
INSTANTIATE_TEST_SUITE_P(
    Cas, Placement,
    testing::Values(
        CasPlacement{"sans_cadre", ecran1024, ecran1024, jeu, {}, {341, 269}},
        // Frame 343 x 251 from (340, 258): its middle is (511.5, 383.5).
        CasPlacement{"cadre_openbox", ecran1024, ecran1024, jeu, {1, 20, 1, 1}, {341, 278}},
        CasPlacement{"cadre_metacity", ecran1024, ecran1024, jeu, {0, 37, 0, 0}, {341, 287}},
        CasPlacement{"cadre_xfwm4", ecran1024, ecran1024, jeu, {5, 29, 5, 5}, {341, 281}},
        // A second monitor to the right, with a 32-pixel panel at its top.
        CasPlacement{"ecran_decale",
                     {1024, 32, 1280, 992},
                     {1024, 32, 1280, 992},
                     jeu,
                     {1, 20, 1, 1},
                     {1493, 422}},
        // 320 x 200: the title bar at the top edge, the close box at the right edge.
        CasPlacement{
            "ecran_trop_petit", {0, 0, 320, 200}, {0, 0, 320, 200}, jeu, {1, 20, 1, 1}, {-22, 20}},
        CasPlacement{
            "ecran_trop_bas", {0, 0, 1024, 200}, {0, 0, 1024, 200}, jeu, {1, 20, 1, 1}, {341, 20}},
        CasPlacement{"ecran_trop_etroit",
                     {0, 0, 320, 768},
                     {0, 0, 320, 768},
                     jeu,
                     {1, 20, 1, 1},
                     {-22, 278}},
        // The verdict box over the middle of the game's frame, openbox's (340, 258, 343, 251).
        CasPlacement{"boite_sur_le_jeu",
                     {340, 258, 343, 251},
                     ecran1024,
                     {205, 84},
                     {1, 20, 1, 1},
                     {409, 351}},
        // The game pushed against the right edge: its box stays on the screen.
        CasPlacement{"boite_au_bord",
                     {900, 258, 343, 251},
                     ecran1024,
                     {205, 84},
                     {1, 20, 1, 1},
                     {818, 351}}),
    [](const auto& cas) { return std::string(cas.param.nom); });

} // namespace
} // namespace brivane
