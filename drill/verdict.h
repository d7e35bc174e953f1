// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercice.h"

#include <string>
#include <string_view>

namespace brivane {

// The icon of a verdict's message box. The values are the message-box style numbers of the
// classic Windows API (OK button alone plus the icon), kept for the Windows build.
enum class Icone { exclamation = 48, critique = 16 };

struct Verdict {
    bool juste = false;
    std::string message;
    std::string titre;
    Icone icone = Icone::exclamation;

    friend bool operator==(const Verdict&, const Verdict&) = default;
};

// Compares the typed text, as it stands, with the digits of the expected answer.
Verdict verifierReponse(const Exercice& exercice, std::string_view reponse);

} // namespace brivane
