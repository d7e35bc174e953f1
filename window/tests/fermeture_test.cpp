// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Closing the game's window must end the event loop, as the close box ends the program.
#include "form1.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

// Closes the window once the window system shows it, as a player finds it, then lets go.
class FermerUneFoisMontree final : public QObject {
public:
    explicit FermerUneFoisMontree(QWidget& fenetre)
        : fenetre_(fenetre) {
        // After the window system's own handling of the exposure, as a click would come.
        fermeture_.setSingleShot(true);
        QObject::connect(&fermeture_, &QTimer::timeout, &fenetre_,
                         [this] { fermee = fenetre_.close(); });
    }
    bool fermee = false;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Expose && fenetre_.windowHandle()->isExposed()) {
            objet->removeEventFilter(this);
            fermeture_.start(0);
        }
        return false;
    }

private:
    QWidget& fenetre_;
    QTimer fermeture_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    brivane::Form1 fenetre;
    FermerUneFoisMontree fermeture(fenetre);
    fenetre.winId(); // the window system's window, to watch before it is shown
    fenetre.windowHandle()->installEventFilter(&fermeture);
    fenetre.show();

    // A guard, so that a window that does not end the program fails instead of hanging.
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, &application, [] { QApplication::exit(3); });
    garde.start(10000);

    const int code = QApplication::exec();
    if (!fermeture.fermee || code != 0) {
        std::fprintf(stderr, "closing the window did not end the program (exit %d)\n", code);
        return 1;
    }
    std::puts("closing the window ended the program");
    return 0;
}
