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
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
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
// found but did not start (init_platform, in qguiapplication.cpp), and the xcb and Wayland
// plugins' word that no display answered (QXcbBasicConnection's constructor, and the Wayland
// plugin's). Matching them is the only way: Qt ends a failed start with qFatal, and no API says
// which plugin failed or why. qtbase's words read the same in 6.4.2's source and 6.8.2's; the
// test of the starts without a display (window/tests/sans_affichage.sh) checks them all against
// the real Qt, on Debian 12 and on Debian 13.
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

bool qtRaconteSonDemarrage() {
    const QByteArray plugins = qgetenv("QT_DEBUG_PLUGINS");
    return (!plugins.isEmpty() && plugins != "0") ||
           !qEnvironmentVariableIsEmpty("QT_LOGGING_RULES");
}

// The warning of Qt 6.4's QStandardPaths as it makes a runtime folder
// (surveillerLeDossierDExecution, plateforme.h), in qstandardpaths_unix.cpp: Qt says it in no
// other way.
bool avertissementDuDossierDExecution(const LigneDeQt& ligne) {
    return ligne.texte.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ");
}

// Listens to what Qt says while the QApplication is being built, from its construction to
// terminer(): Qt's lines are kept, to be told once the start has gone through, as Qt would have
// told them; a fatal message ends the program with the game's own account of what failed. A
// message handler is a plain function, with no room for an object: it reaches the one listener
// through enCours_, which the listener sets for its own lifetime and no longer.
class EcouteDuDemarrage {
public:
    explicit EcouteDuDemarrage(DemandeDuJoueur demande)
        : enleverLeDossierDExecution_(surveillerLeDossierDExecution()) {
        echec_.demande = std::move(demande);
        enCours_ = this;
        gestionnaireDeQt_ = qInstallMessageHandler(surMessage);
    }
    ~EcouteDuDemarrage() { rendreLaMain(); }
    EcouteDuDemarrage(const EcouteDuDemarrage&) = delete;
    EcouteDuDemarrage& operator=(const EcouteDuDemarrage&) = delete;
    EcouteDuDemarrage(EcouteDuDemarrage&&) = delete;
    EcouteDuDemarrage& operator=(EcouteDuDemarrage&&) = delete;

protected:
    // Once the QApplication exists: Qt's own handler again, and Qt's lines told.
    void terminer() {
        rendreLaMain();
        if (enleverLeDossierDExecution_()) {
            // The folder that it warns of is gone again.
            std::erase_if(lignes_, avertissementDuDossierDExecution);
        }
        direLesLignesDeQt();
    }

private:
    void rendreLaMain() {
        if (enCours_ == this) {
            qInstallMessageHandler(gestionnaireDeQt_);
            enCours_ = nullptr;
        }
    }

    static void surMessage(QtMsgType type, const QMessageLogContext& contexte,
                           const QString& message) {
        enCours_->recevoir(type, contexte, message);
    }

    // A fatal message during the start would abort with a core and tell the player to
    // reinstall. The player is told instead what went wrong, from what Qt said before, and the
    // game ends as a failed command does.
    void recevoir(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
        if (type != QtFatalMsg) {
            echec_.avertissements.push_back(message.toStdString());
            const auto texte = [](const char* c) {
                return c != nullptr ? std::string(c) : std::string();
            };
            lignes_.push_back({type, texte(contexte.category), texte(contexte.file),
                               texte(contexte.function), contexte.line, message});
            return;
        }
        if (qtRaconteSonDemarrage()) {
            direLesLignesDeQt();
        }
        echec_.messageFatal = message.toStdString();
        echec_.display = variable("DISPLAY");
        echec_.waylandDisplay = variable("WAYLAND_DISPLAY");
        std::fputs(messageDEchec(echec_).c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }

    // Qt 6.5 and later follow any failed start of the X11 plugin with "From 6.5.0, xcb-cursor0
    // or libxcb-cursor0 is needed to load the Qt xcb platform plugin." (init_platform, in
    // qguiapplication.cpp, which says it whenever the plugin was found but did not start). Once
    // the plugin has said that it could not connect to the display, it was loaded, and
    // libxcb-cursor with it, since it links it: the line would send the player after a library
    // that is there. What did fail, the display, the game names itself. Both lines are told
    // apart by their words alone: Qt gives no other sign of them.
    bool ligneTrompeuse(const LigneDeQt& ligne) {
        if constexpr (QT_VERSION < QT_VERSION_CHECK(6, 5, 0)) {
            return false; // Qt 6.4 says no such thing
        }
        if (ligne.categorie == "qt.qpa.xcb" &&
            ligne.texte.startsWith(u"could not connect to display")) {
            xcbSansAffichage_ = true;
        }
        return xcbSansAffichage_ && ligne.categorie == "qt.qpa.plugin" &&
               ligne.texte.contains(u"xcb-cursor0");
    }

    // Qt's lines, as Qt would have told them. When the start fails, the game's own message says
    // what failed, in French: Qt's English lines for the same failure are left out, unless the
    // player asked Qt for its own account of its start.
    void direLesLignesDeQt() {
        for (const LigneDeQt& ligne : lignes_) {
            if (!ligneTrompeuse(ligne)) {
                const QMessageLogContext contexte(ligne.fichier.c_str(), ligne.ligne,
                                                  ligne.fonction.c_str(), ligne.categorie.c_str());
                gestionnaireDeQt_(ligne.type, contexte, ligne.texte);
            }
        }
        lignes_.clear();
    }

    // The listener of this start, while there is one.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
    static inline EcouteDuDemarrage* enCours_ = nullptr;

    std::function<bool()> enleverLeDossierDExecution_; // made before the application makes it
    QtMessageHandler gestionnaireDeQt_ = nullptr;
    EchecDuDemarrage echec_;
    std::vector<LigneDeQt> lignes_;
    bool xcbSansAffichage_ = false;
};

// The application, or the end of the program with a plain message when Qt cannot start. The
// listener is a base class, and C++ builds every base before any member: Qt's messages are
// heard from before the QApplication starts to be built, however the members are ordered.
class ApplicationOuMessage : private EcouteDuDemarrage {
public:
    ApplicationOuMessage(int& argc, char** argv, DemandeDuJoueur demande)
        : EcouteDuDemarrage(std::move(demande))
        , application_(argc, argv) {
        terminer();
    }

private:
    QApplication application_;
};
// Made a member instead, the listener would come after the application if declared after it.
static_assert(std::is_base_of_v<EcouteDuDemarrage, ApplicationOuMessage>,
              "Qt's messages must be heard from before the QApplication is built");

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
