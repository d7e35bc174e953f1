// SPDX-FileCopyrightText: 2027 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform on Windows: the system's own frame arithmetic and verdict box, its fonts, and
// what the start asks of it.
#include "plateforme.h"

#include "dll_systeme.h"
#include "identite.h"

#include <QScreen>
#include <QString>
#include <QTranslator>
#include <QWidget>

#include <windows.h>

#include <shobjidl.h> // SetCurrentProcessExplicitAppUserModelID

#include <cmath>
#include <optional>
#include <string>

namespace brivane {

void preparerLeProcessus() {
    chargerLesDllDuSystemeSeulement();
}

// Without X11 there is nothing to choose: Qt's own choice stands.
void choisirPlateforme(std::span<char* const> /*arguments*/) {}

// Windows has no session bus.
void neLancerAucunBusDeSession() {}

void prendreLIdentiteDeLApplication() {
    // Without it Windows makes an id from the exe's path, which a shortcut does not carry.
    (void)SetCurrentProcessExplicitAppUserModelID(identite::idApplication);
}

// Qt asks for no runtime folder on Windows. (The Linux one's std::filesystem would take the exe
// past its size goal and bring in imports it has no other use for.)
std::function<bool()> surveillerLeDossierDExecution() {
    return [] {
        return false;
    };
}

// The exe carries Qt's translation as a resource: Qt's translations folder is beside the exe
// here, a folder that whoever unzipped the game may let others write to, so nothing is read from
// the disk.
bool chargerLaTraductionDeQt(QTranslator& traduction) {
    return traduction.load(QStringLiteral(":/traductions/qtbase_fr.qm"));
}

// Windows keeps MS Sans Serif as a bitmap font, which Qt does not draw: the game names its
// TrueType successor with the same widths, then Arial's widths.
QStringList famillesDeLaPoliceClassique() {
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
            QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
}

namespace {

int enPixelsLogiques(LONG natifs, qreal echelle) {
    return static_cast<int>(std::lround(static_cast<qreal>(natifs) / echelle));
}

void montrerBoiteWindows(QWidget& parent, const Verdict& verdict) {
    const std::wstring message = QString::fromStdString(verdict.message).toStdWString();
    const std::wstring titre = QString::fromStdString(verdict.titre).toStdWString();
    // NOLINTNEXTLINE(performance-no-int-to-ptr): on Windows a window id is the HWND
    auto* const proprietaire = reinterpret_cast<HWND>(parent.window()->winId());
    MessageBoxW(proprietaire, message.c_str(), titre.c_str(),
                MB_OK | static_cast<UINT>(verdict.icone));
}

} // namespace

// The frame asked of Windows itself, for the window's own styles, menu and DPI: the frame that
// Qt reports before the window is shown is not always the one drawn (Wine 10 draws a taller
// caption than Qt expects). Makes the native window.
std::optional<QMargins> preparerLeCadre(QWidget& fenetre) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): on Windows a window id is the HWND
    auto* const hwnd = reinterpret_cast<HWND>(fenetre.winId());
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
    const auto etendu = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
    RECT autour{};
    if (AdjustWindowRectExForDpi(&autour, style, GetMenu(hwnd) != nullptr ? TRUE : FALSE, etendu,
                                 GetDpiForWindow(hwnd)) == FALSE) {
        return std::nullopt;
    }
    // Windows counts in device pixels, Qt's geometry in device-independent ones.
    const qreal echelle = fenetre.devicePixelRatioF();
    return QMargins(enPixelsLogiques(-autour.left, echelle), enPixelsLogiques(-autour.top, echelle),
                    enPixelsLogiques(autour.right, echelle),
                    enPixelsLogiques(autour.bottom, echelle));
}

// The frame is always known here.
void centrerLeCadreSurLeClient(QWidget& /*fenetre*/) {}

QRect zoneDeTravail(const QScreen& ecran) {
    return ecran.availableGeometry();
}

// The system's own box: its exclamation or stop icon and sound, read by Narrator. Owned by the
// game's window, which it disables until the player dismisses it.
static_assert(static_cast<UINT>(Icone::exclamation) == MB_ICONEXCLAMATION);
static_assert(static_cast<UINT>(Icone::critique) == MB_ICONHAND);

std::function<void(QWidget& parent, const Verdict&)> boiteVerdictDuJeu() {
    return montrerBoiteWindows;
}

// The verdict box is the system's, not a Qt modal window, which would make Qt drop a close
// request (fermeture_x11.h).
void fermerMemeSousUneBoite(QWidget& /*fenetre*/) {}

} // namespace brivane
