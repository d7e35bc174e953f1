// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QTranslator;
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

// How the player asked for a Qt platform, if they did: -platform NAME on the command line wins
// over QT_QPA_PLATFORM, as in Qt; and the X display they named with -display. Read before the
// game sets QT_QPA_PLATFORM itself.
struct DemandeDuJoueur {
    std::optional<std::string> argument; // -platform NAME
    std::optional<std::string> variable; // QT_QPA_PLATFORM
    std::optional<std::string> display;  // -display NAME, which Qt's X11 plugin takes over DISPLAY
};
DemandeDuJoueur demandeDuJoueur(std::span<char* const> arguments);

// What Qt said while the QApplication was being built, up to its fatal message, and what the
// game found around it: enough to tell the player what went wrong.
struct EchecDuDemarrage {
    std::vector<std::string> avertissements; // Qt's other messages, in order
    std::string messageFatal;
    DemandeDuJoueur demande;
    std::optional<std::string> display;        // DISPLAY
    std::optional<std::string> waylandDisplay; // WAYLAND_DISPLAY
};

// What the game says on stderr, in French, before it ends with status 1 when Qt cannot start:
// no display could be reached (naming the ones that Qt tried), the Qt platform plugin asked for
// is not there, or Qt's own reason for any other failure.
std::string messageDEchec(const EchecDuDemarrage& echec);

// Makes the window's font the application's. Qt lays out each new line edit once in the
// application's font before it takes its window's: with the two the same, the start loads no
// font that the player never sees. Call it once the QApplication exists.
void adopterLaPoliceDeLaFenetre();

// Qt's own standard texts (a text box's context menu, its shortcuts' names) in French, whatever
// the user's locale, as the game's own: Qt's French translation, installed into the
// application for as long as the result lives. Nothing where that translation is not there.
// Call it once the QApplication exists.
std::unique_ptr<QTranslator> traduireLesTextesDeQt();

// Shows a top-level window in the middle of the primary screen, frame included.
void montrerAuCentre(QWidget& fenetre);

// The game's whole start, from the command line to the end of its event loop, whose status it
// returns. avantDAfficher sees the window just before it is shown: the benchmark watches for
// its first frame there, so that it times this very start.
int lancerLeJeu(int& argc, char** argv, const std::function<void(QWidget&)>& avantDAfficher = {});

} // namespace brivane
