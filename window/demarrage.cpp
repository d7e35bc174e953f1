// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demarrage.h"

#include "form1.h"
#include "identite.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QtGlobal>

#ifdef BRIVANE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <thread>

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
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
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
    (void)arguments; // Windows and macOS have one platform each
#endif
}

void adopterLaPoliceDeLaFenetre() {
    QApplication::setFont(Form1::policeDeLaFenetre());
}

void montrerAuCentre(QWidget& fenetre) {
    // Creating the native window first lets the platform tell the frame around it, so that the
    // whole window, not only its client area, lands in the middle. An X11 window manager adds
    // its frame only once the window is mapped: there, creating it first would tell nothing and
    // cost round trips to the X server.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        fenetre.winId();
    }
    const QRect ecran = fenetre.screen()->availableGeometry();
    QRect cadre = fenetre.frameGeometry();
    cadre.moveCenter(ecran.center());
    fenetre.move(cadre.topLeft());
    fenetre.show();
}

namespace {

// fontconfig reads its whole configuration the first time Qt asks for a font: the longest
// single step of the start, and one that needs no display. Begun on a thread of its own, it
// runs while QApplication waits for the display's answers. Windows has no fontconfig.
std::jthread lireLaConfigurationDesPolices() {
#ifdef BRIVANE_FONTCONFIG
    return std::jthread([] { FcInit(); });
#else
    return {};
#endif
}

} // namespace

int lancerLeJeu(int& argc, char** argv, const std::function<void(QWidget&)>& avantDAfficher) {
    choisirPlateforme(std::span(argv, static_cast<std::size_t>(argc)));
    std::jthread polices = lireLaConfigurationDesPolices();
    const QApplication application(argc, argv);
    if (polices.joinable()) {
        polices.join(); // before the first widget asks for a font
    }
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
