// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

class QWidget;

namespace brivane {

// What the platform choice reads of the program's surroundings.
struct Session {
    bool plateformeChoisie; // QT_QPA_PLATFORM set, or -platform given
    bool wayland;           // a Wayland compositor is there (WAYLAND_DISPLAY)
    bool x11;               // an X server is there, XWayland or not (DISPLAY)
};

// The Qt platform the game asks for in that session, or nothing to leave Qt its own choice.
std::optional<std::string> plateformeVoulue(const Session& session);

// Reads the session from the environment and the command line and sets QT_QPA_PLATFORM if
// the game wants a platform. Must run before the QApplication exists.
void choisirPlateforme(std::span<char* const> arguments);

// The display variables as the game found them, for the message when none opens.
struct Affichages {
    std::optional<std::string> display;        // DISPLAY
    std::optional<std::string> waylandDisplay; // WAYLAND_DISPLAY
    std::optional<std::string> plateforme;     // QT_QPA_PLATFORM, set by the player or the game
};

// What the game says on stderr, before it ends with status 1, when no display could be opened.
std::string messageSansAffichage(const Affichages& affichages);

// Makes the window's font the application's. Qt lays out each new line edit once in the
// application's font before it takes its window's: with the two the same, the start loads no
// font that the player never sees. Call it once the QApplication exists.
void adopterLaPoliceDeLaFenetre();

// Shows a top-level window in the middle of the primary screen, frame included.
void montrerAuCentre(QWidget& fenetre);

// The game's whole start, from the command line to the end of its event loop, whose status it
// returns. avantDAfficher sees the window just before it is shown: the benchmark watches for
// its first frame there, so that it times this very start.
int lancerLeJeu(int& argc, char** argv, const std::function<void(QWidget&)>& avantDAfficher = {});

} // namespace brivane
