// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A probe that checks the running game through the Win32 API, as a Windows player meets it:
//   sonde fenetre      the window, its frame, a draw, the verdict box and the count after it;
//   sonde version EXE  the version record linked into EXE.
// Prints what it checks and exits 1 on the first fault. Every wait is bounded.
#include "attentes.h"
#include "pilote_win32.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

using namespace brivane::pilote;

const wchar_t* const titre = brivane::attentes::titreLarge;

// The places of the window's controls, in client pixels (twips / 15).
struct Zone {
    int gauche, haut, largeur, hauteur;
};
constexpr Zone label1{16, 16, 57, 17};
constexpr Zone sec{208, 120, 25, 19};
constexpr POINT addition{brivane::attentes::addition.x, brivane::attentes::addition.y};
constexpr POINT valider{brivane::attentes::valider.x, brivane::attentes::valider.y};

std::vector<COLORREF> pixels(HWND fenetre, Zone zone) {
    HDC dc = GetDC(fenetre);
    std::vector<COLORREF> vus;
    for (int y = zone.haut; y < zone.haut + zone.hauteur; ++y) {
        for (int x = zone.gauche; x < zone.gauche + zone.largeur; ++x) {
            vus.push_back(GetPixel(dc, x, y));
        }
    }
    ReleaseDC(fenetre, dc);
    return vus;
}

bool uni(const std::vector<COLORREF>& vus) {
    return std::ranges::all_of(vus, [&](COLORREF pixel) { return pixel == vus.front(); });
}

// A left click at a client point, sent as a player's mouse would send it.
void cliquer(HWND fenetre, POINT point) {
    ClientToScreen(fenetre, &point);
    cliquerALEcran(fenetre, point);
}

void appuyer(WORD touche) {
    INPUT entree{};
    entree.type = INPUT_KEYBOARD;
    entree.ki.wVk = touche;
    envoyer(entree);
    entree.ki.dwFlags = KEYEVENTF_KEYUP;
    envoyer(entree);
}

struct Recherche {
    HWND proprietaire;
    HWND trouvee;
};

// A standard dialog (#32770) owned by the game's window.
HWND boiteDe(HWND fenetre) {
    Recherche recherche{fenetre, nullptr};
    EnumWindows(
        [](HWND candidate, LPARAM parametre) -> BOOL {
            // NOLINTNEXTLINE(performance-no-int-to-ptr): the pointer comes as an LPARAM
            auto* r = reinterpret_cast<Recherche*>(parametre);
            std::array<wchar_t, 16> classe{};
            GetClassNameW(candidate, classe.data(), static_cast<int>(classe.size()));
            if (std::wcscmp(classe.data(), L"#32770") == 0 &&
                GetWindow(candidate, GW_OWNER) == r->proprietaire &&
                IsWindowVisible(candidate) != FALSE) {
                r->trouvee = candidate;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&recherche));
    return recherche.trouvee;
}

std::wstring texteDe(HWND fenetre) {
    std::array<wchar_t, 512> texte{};
    GetWindowTextW(fenetre, texte.data(), static_cast<int>(texte.size()));
    return texte.data();
}

// The box's static control that shows its icon.
HWND controleIcone(HWND boite) {
    HWND trouve = nullptr;
    EnumChildWindows(
        boite,
        [](HWND enfant, LPARAM parametre) -> BOOL {
            std::array<wchar_t, 16> classe{};
            GetClassNameW(enfant, classe.data(), static_cast<int>(classe.size()));
            const auto style = static_cast<DWORD>(GetWindowLongPtrW(enfant, GWL_STYLE));
            if (_wcsicmp(classe.data(), L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
                // NOLINTNEXTLINE(performance-no-int-to-ptr): the pointer comes as an LPARAM
                *reinterpret_cast<HWND*>(parametre) = enfant;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&trouve));
    return trouve;
}

// How many pixels of the control's icon square match the system icon, drawn here on the same
// background. An icon's handle belongs to the process that loaded it, so the pictures are
// compared, not the handles.
int ressemblance(HWND boite, HWND controle, LPCWSTR icone) {
    const int cote = GetSystemMetrics(SM_CXICON);
    // Read through the box's own DC, as for the game's window, at the control's place in it.
    POINT origine{0, 0};
    MapWindowPoints(controle, boite, &origine, 1);
    HDC dc = GetDC(boite);
    HDC memoire = CreateCompatibleDC(dc);
    HBITMAP image = CreateCompatibleBitmap(dc, cote, cote);
    HGDIOBJ ancienne = SelectObject(memoire, image);
    HBRUSH pinceau = CreateSolidBrush(GetPixel(dc, origine.x + cote - 1, origine.y));
    const RECT carre{0, 0, cote, cote};
    FillRect(memoire, &carre, pinceau);
    DrawIconEx(memoire, 0, 0, LoadIconW(nullptr, icone), cote, cote, 0, nullptr, DI_NORMAL);
    int pareils = 0;
    for (int y = 0; y < cote; ++y) {
        for (int x = 0; x < cote; ++x) {
            if (GetPixel(dc, origine.x + x, origine.y + y) == GetPixel(memoire, x, y)) {
                ++pareils;
            }
        }
    }
    SelectObject(memoire, ancienne);
    DeleteObject(pinceau);
    DeleteObject(image);
    DeleteDC(memoire);
    ReleaseDC(boite, dc);
    return pareils;
}

int sonderFenetre() {
    HWND fenetre = nullptr;
    if (!attendre([&] {
            fenetre = FindWindowW(nullptr, titre);
            return fenetre != nullptr && IsWindowVisible(fenetre) != FALSE;
        })) {
        echouer("no window shown with the game's exact title");
    }
    std::puts("window found by its title");
    // Measured once the window stands still (it is created, placed, then shown): at the same
    // place three polls in a row.
    RECT vu{};
    int pollsPareils = 0;
    if (!attendre([&] {
            RECT maintenant{};
            GetWindowRect(fenetre, &maintenant);
            pollsPareils = EqualRect(&vu, &maintenant) != FALSE ? pollsPareils + 1 : 0;
            vu = maintenant;
            return pollsPareils >= 3;
        })) {
        echouer("the window never stood still");
    }

    const auto style = static_cast<DWORD>(GetWindowLongPtrW(fenetre, GWL_STYLE));
    if ((style & WS_CAPTION) != WS_CAPTION || (style & WS_SYSMENU) == 0) {
        echouer("the window has no caption or no system menu");
    }
    if ((style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME)) != 0) {
        echouer("the window has a minimize box, a maximize box or a sizing border");
    }
    std::puts("style: caption and system menu; no minimize, maximize or sizing border");

    RECT client{};
    GetClientRect(fenetre, &client);
    std::printf("client area: %ld x %ld\n", client.right, client.bottom);
    if (client.right != 341 || client.bottom != 230) {
        echouer("the client area is not 341 x 230");
    }
    RECT cadre{};
    RECT travail{};
    GetWindowRect(fenetre, &cadre);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &travail, 0);
    const long ecartX = (cadre.left - travail.left) - (travail.right - cadre.right);
    const long ecartY = (cadre.top - travail.top) - (travail.bottom - cadre.bottom);
    std::printf("frame %ld,%ld-%ld,%ld in work area %ld,%ld-%ld,%ld\n", cadre.left, cadre.top,
                cadre.right, cadre.bottom, travail.left, travail.top, travail.right,
                travail.bottom);
    // The frame as the system draws it, centred to the pixel: an odd gap between the frame and
    // the work area leaves one side a pixel wider. A window centred by its client area alone is
    // 12 px off; one centred by the frame that Qt reckons before showing it, 3 to 4 px on Wine.
    if (std::labs(ecartX) > 1 || std::labs(ecartY) > 1) {
        echouer("the window, frame included, is not centred in the work area");
    }

    const auto compteAuDepart = pixels(fenetre, sec);
    if (!uni(pixels(fenetre, label1))) {
        echouer("the left number is not empty at start");
    }
    cliquer(fenetre, addition);
    if (!attendre([&] { return !uni(pixels(fenetre, label1)); })) {
        echouer("a click on \"addition\" showed no exercise");
    }
    std::puts("a click on \"addition\" shows the exercise");
    if (!attendre([&] { return pixels(fenetre, sec) != compteAuDepart; })) {
        echouer("the count did not move after the draw");
    }

    cliquer(fenetre, valider);
    HWND boite = nullptr;
    if (!attendre([&] { return (boite = boiteDe(fenetre)) != nullptr; })) {
        echouer("\"valider\" opened no dialog owned by the game's window");
    }
    if (texteDe(boite) != L"Perdu") {
        echouer("the verdict box is not titled \"Perdu\"");
    }
    std::array<wchar_t, 256> message{};
    GetDlgItemTextW(boite, 0xFFFF, message.data(), static_cast<int>(message.size()));
    const std::wstring debut = L"Perdu, la réponse est ";
    const std::wstring texte = message.data();
    const std::wstring somme = texte.substr(std::min(debut.size(), texte.size()));
    if (texte.rfind(debut, 0) != 0 || somme.empty() ||
        somme.find_first_not_of(L"0123456789") != std::wstring::npos ||
        std::wcstol(somme.c_str(), nullptr, 10) > 1998) {
        echouer("the verdict box does not say \"Perdu, la réponse est \" and the sum");
    }
    std::printf("verdict box \"Perdu\": the answer was %ls\n", somme.c_str());
    HWND controle = controleIcone(boite);
    if (controle == nullptr) {
        echouer("the verdict box shows no icon");
    }
    const int cote = GetSystemMetrics(SM_CXICON);
    // Drawn once it looks like one of the two icons; the figures below tell which.
    if (!attendre([&] {
            return std::max(ressemblance(boite, controle, IDI_HAND),
                            ressemblance(boite, controle, IDI_EXCLAMATION)) >= cote * cote * 9 / 10;
        })) {
        echouer("the verdict box's icon never looked like a system icon");
    }
    const int commeArret = ressemblance(boite, controle, IDI_HAND);
    const int commeExclamation = ressemblance(boite, controle, IDI_EXCLAMATION);
    std::printf("icon: %d of %d pixels as the stop icon, %d as the exclamation\n", commeArret,
                cote * cote, commeExclamation);
    if (commeArret < cote * cote * 9 / 10 || commeArret <= commeExclamation) {
        echouer("the verdict box does not show the system's stop icon");
    }
    std::puts("verdict box: the system's stop icon");

    SetForegroundWindow(boite);
    appuyer(VK_RETURN);
    if (!attendre([&] { return IsWindow(boite) == FALSE; })) {
        echouer("Enter did not dismiss the verdict box");
    }
    if (!attendre([&] { return pixels(fenetre, sec) == compteAuDepart; })) {
        echouer("the count did not go back to 0");
    }
    std::puts("dismissed: the count reads 0 again");
    PostMessageW(fenetre, WM_CLOSE, 0, 0);
    return 0;
}

std::wstring valeur(const std::vector<char>& bloc, const wchar_t* chemin) {
    void* donnee = nullptr;
    UINT taille = 0;
    if (VerQueryValueW(bloc.data(), chemin, &donnee, &taille) == FALSE || taille == 0) {
        return {};
    }
    return static_cast<const wchar_t*>(donnee);
}

int sonderVersion(const wchar_t* exe) {
    const DWORD taille = GetFileVersionInfoSizeW(exe, nullptr);
    if (taille == 0) {
        echouer("the program has no version record");
    }
    std::vector<char> bloc(taille);
    if (GetFileVersionInfoW(exe, 0, taille, bloc.data()) == FALSE) {
        echouer("the version record cannot be read");
    }
    const auto texte = [&](const wchar_t* cle) {
        return valeur(bloc, (std::wstring(L"\\StringFileInfo\\040C04E4\\") + cle).c_str());
    };
    std::printf("ProductName %ls, FileVersion %ls, ProductVersion %ls\n",
                texte(L"ProductName").c_str(), texte(L"FileVersion").c_str(),
                texte(L"ProductVersion").c_str());
    if (texte(L"ProductName") != L"Brivane" || texte(L"FileVersion") != L"1.02" ||
        texte(L"ProductVersion") != L"1.02" || texte(L"OriginalFilename") != L"brivane.exe") {
        echouer("the French version record does not name Brivane 1.02");
    }
    void* fixe = nullptr;
    UINT longueur = 0;
    if (VerQueryValueW(bloc.data(), L"\\", &fixe, &longueur) == FALSE ||
        longueur < sizeof(VS_FIXEDFILEINFO) ||
        static_cast<VS_FIXEDFILEINFO*>(fixe)->dwFileVersionMS != MAKELONG(2, 1)) {
        echouer("the fixed file version is not 1.2");
    }
    std::puts("version record: Brivane 1.02, French");
    return 0;
}

} // namespace

int wmain(int argc, wchar_t* argv[]) { // NOLINT(modernize-avoid-c-arrays): wmain's own signature
    if (argc == 2 && std::wcscmp(argv[1], L"fenetre") == 0) {
        return sonderFenetre();
    }
    if (argc == 3 && std::wcscmp(argv[1], L"version") == 0) {
        return sonderVersion(argv[2]);
    }
    std::fputs("usage: sonde fenetre | sonde version EXE\n", stderr);
    return 2;
}
