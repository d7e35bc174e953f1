// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boite_verdict.h"

#include "placement.h"
#include "zone_de_travail.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QVariant>

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#endif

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
        placerAuMilieuDe(*this, jeu.frameGeometry(), zoneDeTravail(*jeu.screen()));
    }
};

} // namespace

std::unique_ptr<QMessageBox> creerBoiteVerdict(QWidget& parent, const Verdict& verdict) {
    return std::make_unique<BoiteVerdict>(
        iconeQt(verdict.icone), QString::fromStdString(verdict.titre),
        QString::fromStdString(verdict.message), QMessageBox::Ok, &parent);
}

#ifdef Q_OS_WIN
// The system's own box on Windows: its exclamation or stop icon and sound, read by Narrator.
// Owned by the game's window, which it disables until the player dismisses it.
static_assert(static_cast<UINT>(Icone::exclamation) == MB_ICONEXCLAMATION);
static_assert(static_cast<UINT>(Icone::critique) == MB_ICONHAND);
void montrerBoiteVerdict(QWidget& parent, const Verdict& verdict) {
    const std::wstring message = QString::fromStdString(verdict.message).toStdWString();
    const std::wstring titre = QString::fromStdString(verdict.titre).toStdWString();
    auto* const proprietaire = reinterpret_cast<HWND>(parent.window()->winId());
    MessageBoxW(proprietaire, message.c_str(), titre.c_str(),
                MB_OK | static_cast<UINT>(verdict.icone));
}
#else
namespace {

// Qt's pixmap cache keeps every icon it has drawn until it holds 10 MiB, and each new box
// brings a new icon for its OK button: the game's window keeps the first one and gives it to
// every later box, so that the cache holds one. (Keeping the box itself instead is no cure: a
// box shown again and again makes Qt grow by a connection each time it is activated.)
void donnerLIconeDuPremierBouton(QWidget& jeu, QMessageBox& boite) {
    QAbstractButton* ok = boite.button(QMessageBox::Ok);
    const char* const propriete = "brivaneIconeOk";
    const QVariant gardee = jeu.property(propriete);
    if (gardee.isValid()) {
        ok->setIcon(gardee.value<QIcon>());
    } else {
        jeu.setProperty(propriete, QVariant::fromValue(ok->icon()));
    }
}

} // namespace

void montrerBoiteVerdict(QWidget& parent, const Verdict& verdict) {
    QWidget& jeu = *parent.window();
    const auto boite = creerBoiteVerdict(jeu, verdict);
    donnerLIconeDuPremierBouton(jeu, *boite);
    // Modal: QMessageBox also announces its text to screen readers as an alert when shown.
    boite->exec();
}
#endif

} // namespace brivane
