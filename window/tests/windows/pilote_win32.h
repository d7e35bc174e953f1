// SPDX-FileCopyrightText: 2027 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Win32 test programs that drive the running game (sonde.cpp, lecteur_uia.cpp) share:
// bounded waits, and the player's mouse. Each fault ends the program with status 1.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace brivane::pilote {

using namespace std::chrono_literals;

constexpr auto attente = 60s; // for each step: a start under Wine can take seconds

[[noreturn]] inline void echouer(const char* quoi) {
    std::fprintf(stderr, "FAILED: %s\n", quoi);
    std::exit(1);
}

// Polls condition until it holds, for at most attente.
template <class Condition> [[nodiscard]] bool attendre(Condition condition) {
    const auto fin = std::chrono::steady_clock::now() + attente;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > fin) {
            return false;
        }
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

inline void envoyer(INPUT entree) {
    if (SendInput(1, &entree, sizeof(INPUT)) != 1) {
        echouer("SendInput refused the input");
    }
}

// A left click at a screen point of fenetre, sent as a player's mouse would send it.
inline void cliquerALEcran(HWND fenetre, POINT point) {
    SetForegroundWindow(fenetre);
    const int largeur = GetSystemMetrics(SM_CXSCREEN);
    const int hauteur = GetSystemMetrics(SM_CYSCREEN);
    INPUT entree{};
    entree.type = INPUT_MOUSE;
    entree.mi.dx = MulDiv(point.x, 65535, largeur - 1);
    entree.mi.dy = MulDiv(point.y, 65535, hauteur - 1);
    entree.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    envoyer(entree);
    // The press goes where the cursor is: once it has reached the point, within the pixel
    // that the absolute coordinates round to.
    const bool arrive = attendre([&] {
        POINT curseur{};
        return GetCursorPos(&curseur) != 0 && std::abs(curseur.x - point.x) <= 1 &&
               std::abs(curseur.y - point.y) <= 1;
    });
    if (!arrive) {
        echouer("the cursor did not reach the point to click");
    }
    entree.mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    envoyer(entree);
    entree.mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    envoyer(entree);
}

} // namespace brivane::pilote
