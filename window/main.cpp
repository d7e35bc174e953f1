// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demarrage.h"

int main(int argc, char* argv[]) {
    return brivane::lancerLeJeu(argc, argv);
}
