// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boite_verdict.h"

#include "placement.h"

#include <QMessageBox>
#include <QScreen>

namespace brivane {

namespace {

QMessageBox::Icon iconeQt(Icone icone) {
    switch (icone) {
    case Icone::exclamation:
        return QMessageBox::Warning;
    case Icone::critique:
        return QMessageBox::Critical;
    }
    return QMessageBox::Warning;
}

// Qt sizes a message box only as it shows it, just before the window system maps it: that is
// when it can be placed over the middle of the game's window, frames included, as Windows' own
// box stands.
class BoiteVerdict final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* evenement) override {
        QMessageBox::showEvent(evenement);
        const QWidget& jeu = *parentWidget()->window();
        placerAuMilieuDe(*this, jeu.frameGeometry(), jeu.screen()->availableGeometry());
    }
};

} // namespace

QMessageBox* creerBoiteVerdict(QWidget& parent, const Verdict& verdict) {
    auto* const boite =
        new BoiteVerdict(iconeQt(verdict.icone), QString::fromStdString(verdict.titre),
                         QString::fromStdString(verdict.message), QMessageBox::Ok, &parent);
    boite->setAttribute(Qt::WA_DeleteOnClose);
    return boite;
}

} // namespace brivane
