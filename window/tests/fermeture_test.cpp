// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Closing the game's window must end the event loop, as the close box ends the program.
#include "form1.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    brivane::Form1 fenetre;
    fenetre.show();

    bool fermee = false;
    QTimer fermeture;
    fermeture.setSingleShot(true);
    QObject::connect(&fermeture, &QTimer::timeout, &fenetre, [&] { fermee = fenetre.close(); });
    fermeture.start(100);

    // A guard, so that a window that does not end the program fails instead of hanging.
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, &application, [] { QApplication::exit(3); });
    garde.start(10000);

    const int code = QApplication::exec();
    if (!fermee || code != 0) {
        std::fprintf(stderr, "closing the window did not end the program (exit %d)\n", code);
        return 1;
    }
    std::puts("closing the window ended the program");
    return 0;
}
