// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demarrage.h"
#include "plateforme.h"

int main(int argc, char* argv[]) {
    brivane::preparerLeProcessus();
    return brivane::lancerLeJeu(argc, argv);
}
