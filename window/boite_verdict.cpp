// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boite_verdict.h"

#include "placement.h"

#include <QMessageBox>
#include <QScreen>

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
        placerAuMilieuDe(*this, jeu.frameGeometry(), jeu.screen()->availableGeometry());
    }
};

void afficher(QMessageBox& boite, const Verdict& verdict) {
    boite.setIcon(iconeQt(verdict.icone));
    boite.setWindowTitle(QString::fromStdString(verdict.titre));
    boite.setText(QString::fromStdString(verdict.message));
}

} // namespace

std::unique_ptr<QMessageBox> creerBoiteVerdict(QWidget& parent, const Verdict& verdict) {
    auto boite = std::make_unique<BoiteVerdict>(&parent);
    boite->setObjectName(QStringLiteral("boiteVerdict"));
    boite->setStandardButtons(QMessageBox::Ok);
    afficher(*boite, verdict);
    return boite;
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
void montrerBoiteVerdict(QWidget& parent, const Verdict& verdict) {
    // One box for all the checks, kept by the game's window: each new box brought a new icon
    // for its OK button, and Qt's pixmap cache keeps every icon it has drawn until it is full,
    // so the game grew at every check.
    QWidget& jeu = *parent.window();
    auto* boite = jeu.findChild<QMessageBox*>(QStringLiteral("boiteVerdict"),
                                              Qt::FindDirectChildrenOnly);
    if (boite == nullptr) {
        boite = creerBoiteVerdict(jeu, verdict).release();
    } else {
        afficher(*boite, verdict);
    }
    // Modal: QMessageBox also announces its text to screen readers as an alert when shown.
    boite->exec();
}
#endif

} // namespace brivane
