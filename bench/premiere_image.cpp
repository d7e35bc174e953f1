// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "premiere_image.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

class GuetteurDePeinture final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint && !vu_) {
            vu_ = true;
            // The loop ends once this event is done: the paint, then its flush to the screen.
            QCoreApplication::exit(0);
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    bool vu_ = false;
};

} // namespace

void quitterApresPremiereImage(QWidget& fenetre) {
    fenetre.installEventFilter(new GuetteurDePeinture(&fenetre));
}
