// SPDX-FileCopyrightText: 2027 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform on Linux, with a Qt that has its X11 platform. The same build may run on Qt's
// Wayland or offscreen platform, which the player or the session chooses as it starts: there the
// window takes Qt's own answers, as on any platform that knows its frames.
#include "plateforme.h"

#include "boite_verdict.h"
#include "cadre_x11.h"
#include "demarrage.h"
#include "fermeture_x11.h"
#include "zone_de_travail_x11.h"

#include <QByteArray>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QStyle>
#include <QTranslator>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace brivane {

namespace {

// Whether the game runs on Qt's X11 platform: a fact of the run, not of the build. The one
// place that asks.
bool surX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

// Nothing to do before Qt here.
void preparerLeProcessus() {}

void choisirPlateforme(std::span<char* const> arguments) {
    const bool argumentPlateforme =
        std::any_of(arguments.begin(), arguments.end(), [](const char* argument) {
            const std::string_view texte(argument);
            return texte == "-platform" || texte == "--platform" ||
                   texte.starts_with("-platform=") || texte.starts_with("--platform=");
        });
    const Session session{argumentPlateforme || qEnvironmentVariableIsSet("QT_QPA_PLATFORM"),
                          !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"),
                          !qEnvironmentVariableIsEmpty("DISPLAY")};
    if (const auto plateforme = plateformeVoulue(session)) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*plateforme));
    }
}

// Qt's accessibility bridge asks the session bus whether a screen reader's bus is there. With
// no bus address and no bus at $XDG_RUNTIME_DIR/bus, libdbus would autolaunch a dbus-daemon
// that outlives the game and writes ~/.dbus: the game then names an address that reaches no
// bus and starts nothing. A desktop with a screen reader always has a bus, which Qt then uses.
void neLancerAucunBusDeSession() {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    if (const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR"); !runtime.isEmpty()) {
        std::error_code erreur;
        if (std::filesystem::is_socket(runtime.toStdString() + "/bus", erreur)) {
            return; // libdbus's own choice when no address is set
        }
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

// Only Windows makes the taskbar's id from the program's path.
void prendreLIdentiteDeLApplication() {}

// Qt 6.4's start looks for flatpak-info in the runtime folder (checkNeedPortalSupport, in
// QGuiApplicationPrivate::createPlatformIntegration), and QStandardPaths, without
// XDG_RUNTIME_DIR, makes $TMPDIR/runtime-$USER to answer, with a warning; the game writes no
// file, and the empty folder would outlive it. Qt 6.8 looks for /.flatpak-info instead. The
// game takes the folder away again, when Qt made it during this start and left it empty.
std::function<bool()> surveillerLeDossierDExecution() {
    const auto rienAEnlever = [] {
        return false;
    };
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return rienAEnlever;
    }
    const passwd* const compte = getpwuid(geteuid());
    if (compte == nullptr) {
        return rienAEnlever; // Qt names the folder after the user, which the game cannot tell
    }
    // As Qt names it.
    std::filesystem::path chemin = std::filesystem::path(QDir::tempPath().toStdString()) /
                                   (std::string("runtime-") + compte->pw_name);
    std::error_code absent;
    if (std::filesystem::symlink_status(chemin, absent).type() !=
        std::filesystem::file_type::not_found) {
        return rienAEnlever; // there before the game: not the game's to take away
    }
    // Removes only an empty folder, and only its own: a program that put something there since
    // keeps it.
    return [chemin = std::move(chemin)] {
        std::error_code erreur;
        return std::filesystem::is_directory(std::filesystem::symlink_status(chemin, erreur)) &&
               std::filesystem::is_empty(chemin, erreur) && std::filesystem::remove(chemin, erreur);
    };
}

// Qt's translations are where Qt says (Debian's qt6-translations-l10n).
bool chargerLaTraductionDeQt(QTranslator& traduction) {
    return traduction.load(QStringLiteral("qtbase_fr"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// The family of MS Sans Serif cannot exist here, and naming it sends Qt through its
// substitutions and fontconfig's matching at every start: the game asks directly for Liberation
// Sans, which has Arial's widths.
QStringList famillesDeLaPoliceClassique() {
    return {QStringLiteral("Liberation Sans")};
}

// On Qt's other platforms Qt knows the frame once the native window exists.
std::optional<QMargins> preparerLeCadre(QWidget& fenetre) {
    if (surX11()) {
        return preparerLeCadreX11(fenetre);
    }
    fenetre.winId();
    const QRect cadre = fenetre.frameGeometry();
    const QRect client = fenetre.geometry();
    return QMargins(client.left() - cadre.left(), client.top() - cadre.top(),
                    cadre.right() - client.right(), cadre.bottom() - client.bottom());
}

void centrerLeCadreSurLeClient(QWidget& fenetre) {
    if (surX11()) {
        centrerLeCadreSurLeClientX11(fenetre);
    }
}

QRect zoneDeTravail(const QScreen& ecran) {
    if (surX11()) {
        if (const std::optional<QRect> zone = zoneDeTravailX11(ecran)) {
            return *zone;
        }
    }
    return ecran.availableGeometry();
}

namespace {

// Qt 6.8's X11 platform keeps a weak pointer to every window that it has shown as transient for
// another, in that other's list, and empties the list only when that window gets a new X window
// (QXcbWindow::registerWmTransientForChild and m_wmTransientForChildren, in 6.8.2's source; 6.4.2
// has no such list): each box added one to the game window's list, for the game's whole life.
// No Qt bug report is known for it. Under X11 the box is transient for a stand-in instead, a Qt
// window over the game's own X window that goes with the box, so that the window manager reads
// the same WM_TRANSIENT_FOR and Qt's list goes too. Only from Qt 6.5 on: 6.4.2 has no such list,
// and which later version brought it is not known here (where there is none, the stand-in is
// harmless).
// Qt makes a box's window, transient for the game's, as it shows it: the stand-in takes the
// game's place at the box's first show event, which comes before Qt maps the window. (Made
// earlier with QWidget::winId, the box would be marked as a native widget, and Qt would then
// give every control of the game, its parent, a native X window of its own for the rest of the
// run.)
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
class TransitoirePourUneDoublure final : public QObject {
public:
    TransitoirePourUneDoublure(QMessageBox& boite, QWindow& doublure)
        : QObject(&boite)
        , doublure_(&doublure) {
        boite.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Show && !evenement->spontaneous()) {
            QWindow* const fenetre = static_cast<QWidget*>(objet)->windowHandle();
            if (fenetre != nullptr && !doublure_.isNull()) {
                fenetre->setTransientParent(doublure_.data());
            }
            objet->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWindow> doublure_;
};

std::unique_ptr<QWindow> rendreTransitoirePourUneDoublure(QMessageBox& boite, const QWidget& jeu) {
    QWindow* const fenetreDuJeu = jeu.windowHandle();
    if (!surX11() || fenetreDuJeu == nullptr) {
        return nullptr;
    }
    std::unique_ptr<QWindow> doublure(QWindow::fromWinId(fenetreDuJeu->winId()));
    new TransitoirePourUneDoublure(boite, *doublure); // owned by the box
    return doublure;
}
#else
std::unique_ptr<QWindow> rendreTransitoirePourUneDoublure(QMessageBox& /*boite*/,
                                                          const QWidget& /*jeu*/) {
    return nullptr; // Qt keeps no list of transient windows
}
#endif

} // namespace

// Qt's message box. The link owns the boxes' style, and so the icons they share. (Keeping the
// box itself instead is no cure: a box shown again and again makes Qt grow by a connection each
// time it is activated.)
std::function<void(QWidget& parent, const Verdict&)> boiteVerdictDuJeu() {
    return [style = std::shared_ptr<QStyle>(creerStyleDesBoites())](QWidget& parent,
                                                                    const Verdict& verdict) {
        QWidget& jeu = *parent.window();
        QMessageBox* const boite = creerBoiteVerdict(jeu, verdict, *style);
        const auto doublure = rendreTransitoirePourUneDoublure(*boite, jeu);
        // Modal: QMessageBox also announces its text to screen readers as an alert when shown.
        // Dismissed, the box deletes itself before exec() returns.
        boite->exec();
    };
}

void fermerMemeSousUneBoite(QWidget& fenetre) {
    if (surX11()) {
        fermerMemeSousUneBoiteX11(fenetre);
    }
}

} // namespace brivane
