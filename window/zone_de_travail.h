// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

#include <optional>
#include <span>

namespace brivane {

// How the X11 platform works out a monitor's work area (zoneDeTravail, plateforme.h), from what
// the window manager and the panels say.

// A band that a panel keeps for itself along one edge of the whole X screen, from debut to fin
// (both included) along that edge: one of the four parts of _NET_WM_STRUT_PARTIAL.
enum class Bord { gauche, droite, haut, bas };
struct Reserve {
    Bord bord;
    int epaisseur;
    int debut;
    int fin;
};

// What the bands leave of moniteur, a monitor of an X screen of the size racine: a band that
// overlaps the monitor takes all of the monitor from the band's edge to its inner side.
QRect zoneLibre(QRect moniteur, QSize racine, std::span<const Reserve> reserves);

// Of the work areas that the window manager gives, one a monitor (_GTK_WORKAREAS_D<desktop>),
// the one that lies within moniteur, if one does.
std::optional<QRect> zoneDuMoniteur(const QRect& moniteur, std::span<const QRect> zones);

} // namespace brivane
