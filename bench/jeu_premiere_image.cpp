// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own start, ended after the first frame.
#include "demarrage.h"
#include "premiere_image.h"

int main(int argc, char* argv[]) {
    return brivane::lancerLeJeu(argc, argv, quitterApresPremiereImage);
}
