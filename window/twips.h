// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

namespace brivane {

// The window's places are given in twips, 1/1440 inch: 15 make one pixel at 96 dpi. Qt's
// device-independent pixels are 96-dpi pixels, so high-DPI scaling keeps the proportions.
inline constexpr int twipsParPixel = 15;

struct PlaceTwips {
    int gauche;
    int haut;
    int largeur;
    int hauteur;
};

constexpr int enPixels(int twips) {
    return twips / twipsParPixel;
}

constexpr QRect enPixels(PlaceTwips place) {
    return {enPixels(place.gauche), enPixels(place.haut), enPixels(place.largeur),
            enPixels(place.hauteur)};
}

// The client area of the window.
inline constexpr int largeurFenetreTwips = 5115;
inline constexpr int hauteurFenetreTwips = 3450;

} // namespace brivane
