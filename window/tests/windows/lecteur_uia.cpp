// SPDX-FileCopyrightText: 2027 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A UI Automation client that reads the running game as a Windows screen reader meets it:
//   lecteur_uia TITLE [BUTTON]
// waits for the top-level window titled TITLE, takes its element (ElementFromHandle) and every
// element below it (FindAll over the descendants, with a true condition); with BUTTON, first
// presses the button of that name and waits until what it reads has changed and settled.
// Prints one UTF-8 line an element, "CONTROL-TYPE-ID<TAB>NAME", the window first. Exits 1 on
// the first fault; every wait is bounded.
#include "pilote_win32.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <ole2.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// MinGW-w64 10 (Debian 12) declares none of UI Automation's client interfaces: these are the
// few that the reader calls, with the slots before each call in the order of the Windows SDK's
// UIAutomationClient.idl, which fixes their places in the vtables. They are not in an unnamed
// namespace: there, with nothing in this file deriving from them, MinGW's GCC 12 at -O2 turned
// the calls through them into a jump to nowhere (and warned of an uninitialized value).
namespace uia {
// COM objects end through Release(), never through a destructor: IUnknown has none to make
// virtual.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// NOLINTBEGIN(readability-identifier-naming): COM's own names
constexpr CLSID CLSID_CUIAutomation{
    0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
constexpr IID IID_IUIAutomation{
    0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};

constexpr int TreeScope_Descendants = 4;
constexpr int UIA_ButtonControlTypeId = 50000;

struct IUIAutomationCondition : IUnknown {
protected:
    ~IUIAutomationCondition() = default;
};

struct IUIAutomationElementArray;

struct IUIAutomationElement : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRuntimeId(void**) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirst(int, IUIAutomationCondition*,
                                                IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAll(int scope, IUIAutomationCondition* condition,
                                              IUIAutomationElementArray** trouves) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirstBuildCache(int, IUIAutomationCondition*, IUnknown*,
                                                          IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAllBuildCache(int, IUIAutomationCondition*, IUnknown*,
                                                        IUIAutomationElementArray**) = 0;
    virtual HRESULT STDMETHODCALLTYPE BuildUpdatedCache(IUnknown*, IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue(int, VARIANT*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValueEx(int, BOOL, VARIANT*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPropertyValue(int, VARIANT*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPropertyValueEx(int, BOOL, VARIANT*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPatternAs(int patron, REFIID iid, void** objet) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPatternAs(int, REFIID, void**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPattern(int, IUnknown**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedPattern(int, IUnknown**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedParent(IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCachedChildren(IUIAutomationElementArray**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentProcessId(int*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentControlType(int* type) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentLocalizedControlType(BSTR*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentName(BSTR* nom) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentAcceleratorKey(BSTR*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentAccessKey(BSTR*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentHasKeyboardFocus(BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentIsKeyboardFocusable(BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentIsEnabled(BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentAutomationId(BSTR*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentClassName(BSTR*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentHelpText(BSTR*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentCulture(int*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentIsControlElement(BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentIsContentElement(BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentIsPassword(BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentNativeWindowHandle(HWND*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentItemType(BSTR*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentIsOffscreen(BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentOrientation(int*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentFrameworkId(BSTR*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentIsRequiredForForm(BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentItemStatus(BSTR*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentBoundingRectangle(RECT* rectangle) = 0;

protected:
    ~IUIAutomationElement() = default;
};

struct IUIAutomationElementArray : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Length(int* longueur) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetElement(int index, IUIAutomationElement** element) = 0;

protected:
    ~IUIAutomationElementArray() = default;
};

struct IUIAutomation : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CompareElements(IUIAutomationElement*, IUIAutomationElement*,
                                                      BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE CompareRuntimeIds(void*, void*, BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElement(IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(HWND fenetre,
                                                        IUIAutomationElement** element) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPoint(POINT, IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElement(IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElementBuildCache(IUnknown*,
                                                               IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandleBuildCache(HWND, IUnknown*,
                                                                  IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPointBuildCache(POINT, IUnknown*,
                                                                 IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElementBuildCache(IUnknown*,
                                                                  IUIAutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateTreeWalker(IUIAutomationCondition*, IUnknown**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ControlViewWalker(IUnknown**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContentViewWalker(IUnknown**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RawViewWalker(IUnknown**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RawViewCondition(IUIAutomationCondition**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ControlViewCondition(IUIAutomationCondition**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContentViewCondition(IUIAutomationCondition**) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateCacheRequest(IUnknown**) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateTrueCondition(IUIAutomationCondition** condition) = 0;

protected:
    ~IUIAutomation() = default;
};
// NOLINTEND(readability-identifier-naming)
#pragma GCC diagnostic pop

} // namespace uia

namespace {

using namespace uia;
using namespace brivane::pilote;
using brivane::pilote::echouer; // beside the overload below, which would hide it

// A COM call's failure, with its HRESULT.
[[noreturn]] void echouer(const char* quoi, HRESULT resultat) {
    std::fprintf(stderr, "FAILED: %s (HRESULT 0x%08lx)\n", quoi,
                 static_cast<unsigned long>(resultat));
    std::exit(1);
}

void verifier(HRESULT resultat, const char* quoi) {
    if (FAILED(resultat)) {
        echouer(quoi, resultat);
    }
}

// Owns one COM reference.
template <class Interface> class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    ~Ref() {
        if (p_ != nullptr) {
            p_->Release();
        }
    }
    Interface** adresse() { return &p_; }
    Interface* operator->() const { return p_; }
    [[nodiscard]] Interface* get() const { return p_; }

private:
    Interface* p_ = nullptr;
};

struct Lu {
    int type;
    std::wstring nom;
    bool operator==(const Lu&) const = default;
};

Lu lire(IUIAutomationElement& element) {
    Lu lu{0, {}};
    verifier(element.get_CurrentControlType(&lu.type), "reading an element's control type");
    BSTR nom = nullptr;
    verifier(element.get_CurrentName(&nom), "reading an element's name");
    if (nom != nullptr) {
        lu.nom.assign(nom, SysStringLen(nom));
        SysFreeString(nom);
    }
    return lu;
}

// The window's element, then its descendants in the order FindAll gives them.
std::vector<Lu> lireTout(IUIAutomation& automation, HWND fenetre, const std::wstring& boutonCherche,
                         Ref<IUIAutomationElement>* bouton) {
    Ref<IUIAutomationElement> racine;
    verifier(automation.ElementFromHandle(fenetre, racine.adresse()), "ElementFromHandle");
    std::vector<Lu> lus;
    lus.push_back(lire(*racine.get()));
    Ref<IUIAutomationCondition> vrai;
    verifier(automation.CreateTrueCondition(vrai.adresse()), "CreateTrueCondition");
    Ref<IUIAutomationElementArray> trouves;
    verifier(racine->FindAll(TreeScope_Descendants, vrai.get(), trouves.adresse()),
             "FindAll over the window's descendants");
    int nombre = 0;
    // Wine 10 gives no array at all when it finds nothing.
    if (trouves.get() != nullptr) {
        verifier(trouves->get_Length(&nombre), "the length of what FindAll found");
    }
    for (int i = 0; i < nombre; ++i) {
        Ref<IUIAutomationElement> element;
        verifier(trouves->GetElement(i, element.adresse()), "an element that FindAll found");
        lus.push_back(lire(*element.get()));
        if (bouton != nullptr && bouton->get() == nullptr &&
            lus.back() == Lu{UIA_ButtonControlTypeId, boutonCherche}) {
            element->AddRef();
            *bouton->adresse() = element.get();
        }
    }
    return lus;
}

std::string enUtf8(const std::wstring& texte) {
    if (texte.empty()) {
        return {};
    }
    const int taille = WideCharToMultiByte(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(taille), '\0');
    WideCharToMultiByte(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()), utf8.data(),
                        taille, nullptr, nullptr);
    return utf8;
}

// The middle of an element's bounding rectangle, in screen pixels.
POINT centre(IUIAutomationElement& element) {
    RECT rectangle{};
    verifier(element.get_CurrentBoundingRectangle(&rectangle),
             "reading an element's bounding rectangle");
    if (rectangle.right <= rectangle.left || rectangle.bottom <= rectangle.top) {
        echouer("an element's bounding rectangle is empty");
    }
    return {(rectangle.left + rectangle.right) / 2, (rectangle.top + rectangle.bottom) / 2};
}

void imprimer(const std::vector<Lu>& lus) {
    for (const Lu& lu : lus) {
        std::printf("%d\t%s\n", lu.type, enUtf8(lu.nom).c_str());
    }
    std::fflush(stdout);
}

} // namespace

int wmain(int argc, wchar_t* argv[]) { // NOLINT(modernize-avoid-c-arrays): wmain's own signature
    if (argc < 2 || argc > 3) {
        std::fputs("usage: lecteur_uia TITLE [BUTTON]\n", stderr);
        return 2;
    }
    const std::wstring titre = argv[1];
    const std::wstring boutonAInvoquer = argc == 3 ? argv[2] : L"";
    _setmode(_fileno(stdout), _O_BINARY); // the lines as they are, without CR

    verifier(CoInitializeEx(nullptr, COINIT_MULTITHREADED), "CoInitializeEx");
    Ref<IUIAutomation> automation;
    const HRESULT cree =
        CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                         reinterpret_cast<void**>(automation.adresse()));
    if (cree == REGDB_E_CLASSNOTREG) {
        echouer("no UI Automation client here (Wine 8 has none; Wine 10 has one)", cree);
    }
    verifier(cree, "creating the UI Automation client (CUIAutomation)");

    HWND fenetre = nullptr;
    if (!attendre([&] { return (fenetre = FindWindowW(nullptr, titre.c_str())) != nullptr; })) {
        echouer("no window with that title");
    }

    std::vector<Lu> lus;
    if (!boutonAInvoquer.empty()) {
        Ref<IUIAutomationElement> bouton;
        std::vector<Lu> avant;
        // The window's controls may come into its tree after the window itself.
        if (!attendre([&] {
                avant = lireTout(*automation.get(), fenetre, boutonAInvoquer, &bouton);
                return bouton.get() != nullptr;
            })) {
            imprimer(avant); // what there is instead
            echouer("no button of that name among the window's descendants");
        }
        // Wine 10 answers E_NOTIMPL for every control pattern (GetCurrentPattern and
        // GetCurrentPatternAs), the Invoke pattern among them: the button is pressed where UI
        // Automation places it, as a pointer would press it.
        cliquerALEcran(fenetre, centre(*bouton.get()));
        // One reading is many calls into the game, which may handle the click between two of
        // them: what it reads counts once two readings in a row agree.
        std::vector<Lu> precedent = avant;
        if (!attendre([&] {
                lus = lireTout(*automation.get(), fenetre, {}, nullptr);
                const bool stable = lus != avant && lus == precedent;
                precedent = lus;
                return stable;
            })) {
            imprimer(lus);
            echouer("what the window shows did not change after the button was pressed");
        }
    } else {
        lus = lireTout(*automation.get(), fenetre, {}, nullptr);
    }
    imprimer(lus);
    return 0;
}
