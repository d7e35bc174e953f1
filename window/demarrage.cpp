// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demarrage.h"

#include "form1.h"
#include "identite.h"
#include "placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace brivane {

// On a Wayland session Qt would take its Wayland plugin: it then draws its own title bar, with
// minimize and maximize buttons, and the compositor places the window where it likes. Under
// XWayland the compositor reads the hints that X11 has for a fixed, centred window with a close
// box only, so the game goes there when it can. Without XWayland it asks for Wayland outright,
// so that it starts rather than look for an X server that is not there.
std::optional<std::string> plateformeVoulue(const Session& session) {
    if (session.plateformeChoisie || !session.wayland) {
        return std::nullopt;
    }
    return session.x11 ? "xcb" : "wayland";
}

void choisirPlateforme(std::span<char* const> arguments) {
#ifdef BRIVANE_X11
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
#else
    (void)arguments; // without X11 there is nothing to choose: Qt's own choice stands
#endif
}

void adopterLaPoliceDeLaFenetre() {
    QApplication::setFont(Form1::policeDeLaFenetre());
}

// A new window opens on the primary screen, as the system's own do on Windows: before it is
// shown, the window's own screen is merely the one under its default place.
void montrerAuCentre(QWidget& fenetre) {
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    placerAuMilieuDe(fenetre, ecran, ecran);
    fenetre.show();
}

std::string messageSansAffichage(const Affichages& affichages) {
    const auto essai = [](const char* variable, const std::optional<std::string>& valeur) {
        return valeur ? std::string(variable) + "=" + *valeur
                      : std::string(variable) + " is not set";
    };
    std::string message = "brivane: no display could be opened (" +
                          essai("DISPLAY", affichages.display) + ", " +
                          essai("WAYLAND_DISPLAY", affichages.waylandDisplay);
    if (affichages.plateforme) {
        message += ", QT_QPA_PLATFORM=" + *affichages.plateforme;
    }
    return message + "). Start the game from a desktop session.\n";
}

namespace {

std::optional<std::string> variable(const char* nom) {
    if (!qEnvironmentVariableIsSet(nom)) {
        return std::nullopt;
    }
    return qEnvironmentVariable(nom).toStdString();
}

QtMessageHandler gestionnaireDeQt = nullptr;

// Without a display Qt ends the start with a fatal message, which aborts with a core and
// tells the player to reinstall. That is the one fatal message Qt's start can give the game:
// the player is told what was tried, and the game ends as a failed command does.
void surMessageDuDemarrage(QtMsgType type, const QMessageLogContext& contexte,
                           const QString& message) {
    if (type != QtFatalMsg) {
        gestionnaireDeQt(type, contexte, message);
        return;
    }
    const Affichages affichages{variable("DISPLAY"), variable("WAYLAND_DISPLAY"),
                                variable("QT_QPA_PLATFORM")};
    std::fputs(messageSansAffichage(affichages).c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

// The application, or the end of the program with a plain message when no display opens.
class ApplicationOuMessage {
public:
    ApplicationOuMessage(int& argc, char** argv)
        : avant_(gestionnaireDeQt = qInstallMessageHandler(surMessageDuDemarrage))
        , application_(argc, argv) {
        qInstallMessageHandler(avant_);
    }

private:
    QtMessageHandler avant_;
    QApplication application_;
};

} // namespace

int lancerLeJeu(int& argc, char** argv, const std::function<void(QWidget&)>& avantDAfficher) {
    choisirPlateforme(std::span(argv, static_cast<std::size_t>(argc)));
    const ApplicationOuMessage application(argc, argv);
    adopterLaPoliceDeLaFenetre();
    QApplication::setApplicationName(QString::fromUtf8(identite::nom));
    QApplication::setApplicationVersion(QString::fromUtf8(identite::version));

    Form1 fenetre;
    if (avantDAfficher) {
        avantDAfficher(fenetre);
    }
    montrerAuCentre(fenetre);
    return QApplication::exec();
}

} // namespace brivane
