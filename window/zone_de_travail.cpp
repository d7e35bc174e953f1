// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zone_de_travail.h"

#include <algorithm>

namespace brivane {

namespace {

// The band's rectangle in the X screen's pixels.
QRect rectangleDeLaReserve(const Reserve& reserve, QSize racine) {
    const int longueur = reserve.fin - reserve.debut + 1;
    switch (reserve.bord) {
    case Bord::gauche:
        return {0, reserve.debut, reserve.epaisseur, longueur};
    case Bord::droite:
        return {racine.width() - reserve.epaisseur, reserve.debut, reserve.epaisseur, longueur};
    case Bord::haut:
        return {reserve.debut, 0, longueur, reserve.epaisseur};
    case Bord::bas:
        return {reserve.debut, racine.height() - reserve.epaisseur, longueur, reserve.epaisseur};
    }
    return {};
}

} // namespace

QRect zoneLibre(QRect moniteur, QSize racine, std::span<const Reserve> reserves) {
    for (const Reserve& reserve : reserves) {
        if (reserve.epaisseur <= 0) {
            continue;
        }
        const QRect bande = rectangleDeLaReserve(reserve, racine);
        if (!bande.intersects(moniteur)) {
            continue;
        }
        switch (reserve.bord) {
        case Bord::gauche:
            moniteur.setLeft(std::max(moniteur.left(), bande.right() + 1));
            break;
        case Bord::droite:
            moniteur.setRight(std::min(moniteur.right(), bande.left() - 1));
            break;
        case Bord::haut:
            moniteur.setTop(std::max(moniteur.top(), bande.bottom() + 1));
            break;
        case Bord::bas:
            moniteur.setBottom(std::min(moniteur.bottom(), bande.top() - 1));
            break;
        }
    }
    return moniteur;
}

std::optional<QRect> zoneDuMoniteur(const QRect& moniteur, std::span<const QRect> zones) {
    const auto trouvee = std::find_if(zones.begin(), zones.end(), [&](const QRect& zone) {
        return !zone.isEmpty() && moniteur.contains(zone);
    });
    if (trouvee == zones.end()) {
        return std::nullopt;
    }
    return *trouvee;
}

} // namespace brivane
