// SPDX-FileCopyrightText: 2027 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/verdict.h"

#include <QMargins>
#include <QRect>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>

class QScreen;
class QTranslator;
class QWidget;

namespace brivane {

// Everything in the game that differs by platform, with one implementation a platform, which
// window/CMakeLists.txt chooses: plateforme_windows.cpp on Windows, plateforme_x11.cpp with a
// Qt that has its X11 platform (Linux). The rest of the game is the same everywhere.

// The start, in the order lancerLeJeu calls these.

// First thing in main, before Qt: on Windows, from then on every DLL loaded by its name alone
// comes from the system folder (dll_systeme.h).
void preparerLeProcessus();

// Reads the session from the environment and the command line and sets QT_QPA_PLATFORM if
// the game wants a platform (plateformeVoulue, demarrage.h): on Linux, X11 over Wayland. Must
// run before the QApplication exists.
void choisirPlateforme(std::span<char* const> arguments);

// Lets Qt use a session bus that is there, and never start one (Linux). Must run before the
// QApplication exists.
void neLancerAucunBusDeSession();

// On Windows, gives the process the application's id (AppUserModelID), the one its Start-menu
// shortcut carries, so that the taskbar groups and pins the running game with that shortcut as
// one program. Must run before the first window is shown.
void prendreLIdentiteDeLApplication();

// Called just before the QApplication is built: what takes away again, once it is built, what
// Qt's start left on the disk that the game has no use for. The result says whether it took
// something away.
std::function<bool()> surveillerLeDossierDExecution();

// Loads Qt's French translation of its own texts into traduction; says whether it found it.
bool chargerLaTraductionDeQt(QTranslator& traduction);

// The families of MS Sans Serif, the font that the window's layout is drawn for, or of what
// stands for it, best first.
QStringList famillesDeLaPoliceClassique();

// The window.

// The frame that the window system will put around a top-level window not shown yet. Windows
// and Qt's other platforms know it once the native window exists. On X11 the window manager
// adds it only when it maps the window, so the window is first told to offer no resizing,
// minimizing or maximizing, then the window manager is asked which frame it will draw: none if
// no window manager runs, nothing known if it does not answer such requests or does not answer
// within a short wait.
std::optional<QMargins> preparerLeCadre(QWidget& fenetre);

// For a window whose frame is not known before it is shown: the window system is asked to put
// the frame's middle where the client's middle stands as it maps the window (on X11, the
// window's centre gravity, ICCCM 4.1.2.3). Call it just before the window is shown, or from the
// showEvent of its first show (not a spontaneous one). Elsewhere the frame is always known, and
// this does nothing.
void centrerLeCadreSurLeClient(QWidget& fenetre);

// The part of a screen that windows may use: the screen less its panels. Qt's own available
// geometry is the screen's whole geometry on X11 with two monitors or more, since
// _NET_WORKAREA is one rectangle over all of them; there the monitor's own work area is read
// from the window manager (_GTK_WORKAREAS_D<desktop>) or worked out from the panels' struts,
// within _NET_WORKAREA (zone_de_travail.h).
QRect zoneDeTravail(const QScreen& ecran);

// The game's real verdict box, for Form1's montrerVerdict: modal over the parent's window, one
// OK button; it returns once the player has dismissed the box. Windows shows its own box,
// elsewhere Qt's (boite_verdict.h). Each call gives a link of its own, which owns what all the
// boxes it shows share.
std::function<void(QWidget& parent, const Verdict&)> boiteVerdictDuJeu();

// On X11, makes every close request for the game's window, shown, end it, even while one of
// its modal boxes is up (fermeture_x11.h). Elsewhere it does nothing.
void fermerMemeSousUneBoite(QWidget& fenetre);

} // namespace brivane
