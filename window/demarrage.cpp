// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demarrage.h"

#include "form1.h"
#include "identite.h"
#include "placement.h"
#include "plateforme.h"

#include <QApplication>
#include <QScreen>
#include <QTranslator>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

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

// Qt's French translation is where the platform keeps it (plateforme.h).
std::unique_ptr<QTranslator> traduireLesTextesDeQt() {
    auto traduction = std::make_unique<QTranslator>();
    if (!chargerLaTraductionDeQt(*traduction) ||
        !QCoreApplication::installTranslator(traduction.get())) {
        return nullptr;
    }
    return traduction;
}

void adopterLaPoliceDeLaFenetre() {
    QApplication::setFont(Form1::policeDeLaFenetre());
}

// A new window opens on the primary screen, as the system's own do on Windows: before it is
// shown, the window's own screen is merely the one under its default place. It stands in the
// middle of what the panels leave of that screen.
void montrerAuCentre(QWidget& fenetre) {
    const QRect ecran = zoneDeTravail(*QGuiApplication::primaryScreen());
    placerAuMilieuDe(fenetre, ecran, ecran);
    fenetre.show();
}

DemandeDuJoueur demandeDuJoueur(std::span<char* const> arguments) {
    DemandeDuJoueur demande;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument(arguments[i]);
        if ((argument == "-platform" || argument == "--platform") && i + 1 < arguments.size()) {
            demande.argument = arguments[i + 1];
        }
        // As Qt's X11 plugin reads its arguments: the last one counts.
        if ((argument == "-display" || argument == "--display") && i + 1 < arguments.size()) {
            demande.display = arguments[i + 1];
        }
    }
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        demande.variable = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    }
    return demande;
}

namespace {

// Qt's own words, which tell its failures apart: a plugin that is not there, one that was
// found but did not start, and the xcb and Wayland plugins' word that no display answered.
// Matching them is the only way: Qt ends a failed start with qFatal, and no API says which
// plugin failed or why. The same words in Qt 6.4 and 6.8.
constexpr std::string_view pluginIntrouvable = "Could not find the Qt platform plugin ";
constexpr std::string_view pluginEnEchec = "Could not load the Qt platform plugin ";
constexpr std::string_view x11Injoignable = "could not connect to display";
constexpr std::string_view waylandInjoignable = "Failed to create wl_display";
constexpr std::string_view pluginsPresents = "Available platform plugins are: ";

// The plugin's name, between double quotes after debut, in the first warning that has it.
std::optional<std::string> pluginNomme(const std::vector<std::string>& avertissements,
                                       std::string_view debut) {
    for (const std::string& avertissement : avertissements) {
        const auto position = avertissement.find(debut);
        if (position == std::string::npos) {
            continue;
        }
        const auto ouvrant = avertissement.find('"', position + debut.size());
        const auto fermant = avertissement.find('"', ouvrant + 1);
        if (ouvrant != std::string::npos && fermant != std::string::npos) {
            return avertissement.substr(ouvrant + 1, fermant - ouvrant - 1);
        }
    }
    return std::nullopt;
}

bool qtADit(const std::vector<std::string>& avertissements, std::string_view mots) {
    return std::any_of(avertissements.begin(), avertissements.end(),
                       [&](const std::string& a) { return a.find(mots) != std::string::npos; });
}

bool aucunAffichageNARepondu(const std::vector<std::string>& avertissements) {
    return qtADit(avertissements, x11Injoignable) || qtADit(avertissements, waylandInjoignable);
}

// How the player asked for the platform, as they wrote it; empty when they did not.
std::string commentDemande(const DemandeDuJoueur& demande) {
    if (demande.argument) {
        return "-platform " + *demande.argument;
    }
    if (demande.variable) {
        return "QT_QPA_PLATFORM=" + *demande.variable;
    }
    return {};
}

std::string premiereLigne(std::string_view texte) {
    return std::string(texte.substr(0, texte.find('\n')));
}

// Names the displays that Qt tried: the X display of -display, or else of DISPLAY, when its X11
// plugin failed; WAYLAND_DISPLAY's when its Wayland plugin did.
std::string messageSansAffichage(const EchecDuDemarrage& echec) {
    const auto essai = [](const char* variable, const std::optional<std::string>& valeur) {
        return valeur ? std::string(variable) + "=" + *valeur
                      : std::string(variable) + " n'est pas défini";
    };
    std::vector<std::string> essais;
    if (qtADit(echec.avertissements, x11Injoignable)) {
        essais.push_back(echec.demande.display ? "-display " + *echec.demande.display
                                               : essai("DISPLAY", echec.display));
    }
    if (qtADit(echec.avertissements, waylandInjoignable)) {
        essais.push_back(essai("WAYLAND_DISPLAY", echec.waylandDisplay));
    }
    std::string message = "brivane : aucun affichage n'a pu être ouvert (";
    for (std::size_t i = 0; i < essais.size(); ++i) {
        message += (i == 0 ? "" : ", ") + essais[i];
    }
    if (const std::string demande = commentDemande(echec.demande); !demande.empty()) {
        message += ", " + demande;
    }
    return message + "). Lancez le jeu depuis une session de bureau.\n";
}

std::string messagePluginIntrouvable(const EchecDuDemarrage& echec, const std::string& plugin) {
    const std::string demande = commentDemande(echec.demande);
    if (demande.empty() && plugin == "wayland") {
        // The game asked for it, in a Wayland session without XWayland.
        return "brivane : la session est Wayland sans XWayland, et le module Wayland de Qt n'est "
               "pas installé (paquet qt6-wayland). Installez-le, ou lancez le jeu dans une "
               "session X11.\n";
    }
    std::string message = "brivane : Qt n'a pas de module d'affichage « " + plugin + " »";
    if (!demande.empty()) {
        message += " (demandé par " + demande + ")";
    }
    message += ".";
    if (plugin.starts_with("wayland")) {
        message += " Le module Wayland de Qt vient du paquet qt6-wayland.";
    }
    if (const auto debut = echec.messageFatal.find(pluginsPresents); debut != std::string::npos) {
        std::string presents = premiereLigne(
            std::string_view(echec.messageFatal).substr(debut + pluginsPresents.size()));
        if (presents.ends_with('.')) {
            presents.pop_back();
        }
        message += " Modules présents : " + presents + ".";
    }
    return message + "\n";
}

std::string messagePluginEnEchec(const EchecDuDemarrage& echec, const std::string& plugin) {
    std::string message =
        "brivane : le module d'affichage « " + plugin + " » de Qt n'a pas pu démarrer";
    if (const std::string demande = commentDemande(echec.demande); !demande.empty()) {
        message += " (demandé par " + demande + ")";
    }
    message += ".";
    // What Qt said before it gave up on the plugin says why.
    std::string raisons;
    for (const std::string& avertissement : echec.avertissements) {
        if (avertissement.find(pluginEnEchec) != std::string::npos) {
            break;
        }
        raisons += (raisons.empty() ? "" : " / ") + premiereLigne(avertissement);
    }
    if (!raisons.empty()) {
        message += " Qt dit : " + raisons;
    }
    return message + "\n";
}

} // namespace

std::string messageDEchec(const EchecDuDemarrage& echec) {
    if (const auto plugin = pluginNomme(echec.avertissements, pluginIntrouvable)) {
        return messagePluginIntrouvable(echec, *plugin);
    }
    if (const auto plugin = pluginNomme(echec.avertissements, pluginEnEchec)) {
        if (aucunAffichageNARepondu(echec.avertissements)) {
            return messageSansAffichage(echec);
        }
        return messagePluginEnEchec(echec, *plugin);
    }
    return "brivane : le jeu n'a pas pu démarrer. Qt dit : " + premiereLigne(echec.messageFatal) +
           "\n";
}

namespace {

std::optional<std::string> variable(const char* nom) {
    if (!qEnvironmentVariableIsSet(nom)) {
        return std::nullopt;
    }
    return qEnvironmentVariable(nom).toStdString();
}

// One line that Qt logged during the start, kept to be told later, or not at all.
struct LigneDeQt {
    QtMsgType type;
    std::string categorie;
    std::string fichier;
    std::string fonction;
    int ligne;
    QString texte;
};

// What Qt has said so far during the start; the message handler has no other way to reach it.
struct DemarrageEnCours {
    QtMessageHandler gestionnaireDeQt = nullptr;
    EchecDuDemarrage echec;
    std::vector<LigneDeQt> lignes;
    bool xcbSansAffichage = false;
};
DemarrageEnCours enCours; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// Qt 6.5 and later follow any failed start of the X11 plugin with "xcb-cursor0 or
// libxcb-cursor0 is needed". Once the plugin has said that it could not connect to the display,
// it was loaded, and libxcb-cursor with it, since it links it: the line would send the player
// after a library that is there. What did fail, the display, the game names itself.
bool ligneTrompeuse(const LigneDeQt& ligne) {
    if (ligne.categorie == "qt.qpa.xcb" &&
        ligne.texte.startsWith(u"could not connect to display")) {
        enCours.xcbSansAffichage = true;
    }
    return enCours.xcbSansAffichage && ligne.categorie == "qt.qpa.plugin" &&
           ligne.texte.contains(u"xcb-cursor0");
}

void dire(const LigneDeQt& ligne) {
    const QMessageLogContext contexte(ligne.fichier.c_str(), ligne.ligne, ligne.fonction.c_str(),
                                      ligne.categorie.c_str());
    enCours.gestionnaireDeQt(ligne.type, contexte, ligne.texte);
}

// Qt's lines are told once the start has gone through, as Qt would have told them. When it
// fails, the game's own message says what failed, in French: Qt's English lines for the same
// failure are left out, unless the player asked Qt for its own account of its start.
void direLesLignesDeQt() {
    for (const LigneDeQt& ligne : enCours.lignes) {
        if (!ligneTrompeuse(ligne)) {
            dire(ligne);
        }
    }
    enCours.lignes.clear();
}

bool qtRaconteSonDemarrage() {
    const QByteArray plugins = qgetenv("QT_DEBUG_PLUGINS");
    return (!plugins.isEmpty() && plugins != "0") ||
           !qEnvironmentVariableIsEmpty("QT_LOGGING_RULES");
}

// A fatal message during the start would abort with a core and tell the player to reinstall.
// The player is told instead what went wrong, from what Qt said before, and the game ends as
// a failed command does.
void surMessageDuDemarrage(QtMsgType type, const QMessageLogContext& contexte,
                           const QString& message) {
    if (type != QtFatalMsg) {
        enCours.echec.avertissements.push_back(message.toStdString());
        const auto texte = [](const char* c) {
            return c != nullptr ? std::string(c) : std::string();
        };
        enCours.lignes.push_back({type, texte(contexte.category), texte(contexte.file),
                                  texte(contexte.function), contexte.line, message});
        return;
    }
    if (qtRaconteSonDemarrage()) {
        direLesLignesDeQt();
    }
    EchecDuDemarrage& echec = enCours.echec;
    echec.messageFatal = message.toStdString();
    echec.display = variable("DISPLAY");
    echec.waylandDisplay = variable("WAYLAND_DISPLAY");
    std::fputs(messageDEchec(echec).c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

// The warning of Qt 6.4's QStandardPaths as it makes a runtime folder
// (surveillerLeDossierDExecution, plateforme.h).
bool avertissementDuDossierDExecution(const LigneDeQt& ligne) {
    return ligne.texte.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ");
}

// The application, or the end of the program with a plain message when Qt cannot start.
class ApplicationOuMessage {
public:
    ApplicationOuMessage(int& argc, char** argv, DemandeDuJoueur demande)
        : avant_(installer(std::move(demande)))
        , application_(argc, argv) {
        qInstallMessageHandler(avant_);
        if (enleverLeDossierDExecution_()) {
            // The folder that it warns of is gone again.
            std::erase_if(enCours.lignes, avertissementDuDossierDExecution);
        }
        direLesLignesDeQt();
        enCours = {};
    }

private:
    static QtMessageHandler installer(DemandeDuJoueur demande) {
        enCours = {};
        enCours.echec.demande = std::move(demande);
        enCours.gestionnaireDeQt = qInstallMessageHandler(surMessageDuDemarrage);
        return enCours.gestionnaireDeQt;
    }

    // Before the application, which makes the folder.
    std::function<bool()> enleverLeDossierDExecution_ = surveillerLeDossierDExecution();
    QtMessageHandler avant_;
    QApplication application_;
};

} // namespace

int lancerLeJeu(int& argc, char** argv, const std::function<void(QWidget&)>& avantDAfficher) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    DemandeDuJoueur demande = demandeDuJoueur(arguments); // before the game sets its own
    choisirPlateforme(arguments);
    neLancerAucunBusDeSession();
    prendreLIdentiteDeLApplication();
    const ApplicationOuMessage application(argc, argv, std::move(demande));
    adopterLaPoliceDeLaFenetre();
    const auto traduction = traduireLesTextesDeQt();
    QApplication::setApplicationName(QString::fromUtf8(identite::nom));
    QApplication::setApplicationVersion(QString::fromUtf8(identite::version));

    Form1 fenetre;
    if (avantDAfficher) {
        avantDAfficher(fenetre);
    }
    montrerAuCentre(fenetre);
    fermerMemeSousUneBoite(fenetre);
    return QApplication::exec();
}

} // namespace brivane
