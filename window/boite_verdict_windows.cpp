// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The verdict shown in the system's own box on Windows: its exclamation or stop icon and sound,
// read by Narrator. Owned by the game's window, which it disables until the player dismisses it.
#include "boite_verdict.h"

#include <QString>
#include <QWidget>

#include <windows.h>

#include <string>

namespace brivane {

namespace {

static_assert(static_cast<UINT>(Icone::exclamation) == MB_ICONEXCLAMATION);
static_assert(static_cast<UINT>(Icone::critique) == MB_ICONHAND);

void montrerBoiteWindows(QWidget& parent, const Verdict& verdict) {
    const std::wstring message = QString::fromStdString(verdict.message).toStdWString();
    const std::wstring titre = QString::fromStdString(verdict.titre).toStdWString();
    // NOLINTNEXTLINE(performance-no-int-to-ptr): on Windows a window id is the HWND
    auto* const proprietaire = reinterpret_cast<HWND>(parent.window()->winId());
    MessageBoxW(proprietaire, message.c_str(), titre.c_str(),
                MB_OK | static_cast<UINT>(verdict.icone));
}

} // namespace

std::function<void(QWidget& parent, const Verdict&)> boiteVerdictDuJeu() {
    return montrerBoiteWindows;
}

} // namespace brivane
