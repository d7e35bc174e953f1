// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fenetre_test.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

namespace brivane {
namespace {

// The button to click, the operation it must ask for, and the object name of the one sign label
// that must then be visible.
struct CasTirage {
    const char* bouton;
    Operation operation;
    const char* signe;
};

class Tirage : public FenetreTest, public testing::WithParamInterface<CasTirage> {};

TEST_P(Tirage, MontreLExerciceEtLanceLeCompteur) {
    const CasTirage& cas = GetParam();
    tirages = {Exercice{57, 312, 369}};
    controle<QLineEdit>("rep")->setText(QStringLiteral("12"));
    controle<QLineEdit>("sec")->setText(QStringLiteral("5"));

    cliquer(cas.bouton);

    EXPECT_EQ(operationsTirees, std::vector{cas.operation});
    EXPECT_EQ(fenetre->exercice(), (Exercice{57, 312, 369}));
    EXPECT_EQ(texte("Label1"), QStringLiteral("57"));
    EXPECT_EQ(texte("Label2"), QStringLiteral("312"));
    EXPECT_EQ(signeVisible(), QString::fromLatin1(cas.signe));
    EXPECT_TRUE(compteEnMarche());
    EXPECT_EQ(texte("rep"), QStringLiteral("12"));
    EXPECT_EQ(texte("sec"), QStringLiteral("5"));
}

// The sign also names the case in reports, so it may hold only letters, digits and underscores, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(ParBouton, Tirage,
                         testing::Values(CasTirage{"Command1", Operation::addition, "plus"},
                                         CasTirage{"Command2", Operation::soustraction, "moins"},
                                         CasTirage{"Command3", Operation::multiplication, "fois"},
                                         CasTirage{"Command4", Operation::division, "sur"}),
                         [](const auto& cas) { return std::string(cas.param.signe); });

using Evenements = FenetreTest;

TEST_F(Evenements, UnClicNeDeplacePasLeFocus) {
    ASSERT_TRUE(montrerActive());
    auto* division = controle<QPushButton>("Command4");
    // A real press and release, unlike cliquer(), because click() alone would not exercise the
    // focus. The focus must end on the button clicked.
    QTest::mouseClick(division, Qt::LeftButton);
    EXPECT_EQ(operationsTirees, std::vector{Operation::division});
    EXPECT_EQ(QApplication::focusWidget(), division);
}

TEST_F(Evenements, UnSecondTirageRemplaceLePremierSansRelancerLeCompteur) {
    tirages = {Exercice{57, 312, 369}, Exercice{48, 8, 6}};
    cliquer("Command1");
    tic();
    tic();
    cliquer("Command4");

    EXPECT_EQ(fenetre->exercice(), (Exercice{48, 8, 6}));
    EXPECT_EQ(texte("Label1"), QStringLiteral("48"));
    EXPECT_EQ(texte("Label2"), QStringLiteral("8"));
    EXPECT_EQ(signeVisible(), QStringLiteral("sur"));
    EXPECT_EQ(texte("sec"), QStringLiteral("2"));
    EXPECT_TRUE(compteEnMarche());
    // Started again, the beat would put its next tick a whole second after the second draw.
    EXPECT_EQ(metronome().demarrages, 1);
}

TEST_F(Evenements, UneBonneReponseEstFeliciteePuisLeCompteRevientAZero) {
    tirages = {Exercice{7, 12, 84}};
    cliquer("Command3");
    tic();
    tic();
    tic();
    controle<QLineEdit>("rep")->setText(QStringLiteral("84"));

    cliquer("Command5");

    ASSERT_EQ(boites.size(), 1U);
    EXPECT_EQ(boites[0].verdict,
              (Verdict{true, "Bravo, c'est la bonne réponse.", "Bravo", Icone::exclamation}));
    EXPECT_EQ(boites[0].secPendant, QStringLiteral("3"));
    EXPECT_FALSE(boites[0].timerActifPendant);
    EXPECT_EQ(texte("sec"), QStringLiteral("0"));
    EXPECT_FALSE(compteEnMarche());
    EXPECT_EQ(texte("Label1"), QStringLiteral("7"));
    EXPECT_EQ(texte("Label2"), QStringLiteral("12"));
    EXPECT_EQ(signeVisible(), QStringLiteral("fois"));
    EXPECT_EQ(texte("rep"), QStringLiteral("84"));
}

TEST_F(Evenements, UneMauvaiseReponseDonneLaBonne) {
    tirages = {Exercice{59, 17, 42}};
    cliquer("Command2");
    tic();
    QTest::keyClicks(controle("rep"), QStringLiteral("24"));

    cliquer("Command5");
    // The wrong answer is still in the box, so the second check judges the same text.
    cliquer("Command5");

    ASSERT_EQ(boites.size(), 2U);
    const Verdict perdu{false, "Perdu, la réponse est 42", "Perdu", Icone::critique};
    EXPECT_EQ(boites[0].verdict, perdu);
    EXPECT_EQ(boites[0].secPendant, QStringLiteral("1"));
    // Checked again while stopped: the same verdict, and the count stays at 0.
    EXPECT_EQ(boites[1].verdict, perdu);
    EXPECT_EQ(boites[1].secPendant, QStringLiteral("0"));
    EXPECT_EQ(texte("sec"), QStringLiteral("0"));
    EXPECT_EQ(fenetre->exercice(), (Exercice{59, 17, 42}));
}

TEST_F(Evenements, VerifierAvantToutTirageDemandeUneOperation) {
    cliquer("Command5");
    ASSERT_EQ(boites.size(), 1U);
    EXPECT_EQ(boites[0].verdict,
              (Verdict{false, "Choisissez d'abord une opération.", "Brivane", Icone::exclamation}));
    EXPECT_EQ(texte("sec"), QStringLiteral("0"));
    EXPECT_FALSE(compteEnMarche());
}

// Stopped, before any draw or after a check, the count that the player typed still goes
// back to 0 once the box is dismissed.
TEST_F(Evenements, VerifierCompteurArreteRemetAZeroUnCompteTape) {
    auto* sec = controle<QLineEdit>("sec");
    sec->setText(QStringLiteral("7"));
    // Three checks follow one another: the first before any draw with 7 typed, the second to stop
    // the count that the draw started, the third with 12 typed while stopped. Only the first and
    // third are examined.
    cliquer("Command5");
    tirages = {Exercice{7, 12, 84}};
    cliquer("Command3");
    cliquer("Command5");
    sec->setText(QStringLiteral("12"));
    cliquer("Command5");

    ASSERT_EQ(boites.size(), 3U);
    EXPECT_EQ(boites[0].secPendant, QStringLiteral("7"));
    EXPECT_FALSE(boites[0].timerActifPendant);
    EXPECT_EQ(boites[2].secPendant, QStringLiteral("12"));
    EXPECT_FALSE(boites[2].timerActifPendant);
    EXPECT_EQ(texte("sec"), QStringLiteral("0"));
}

TEST_F(Evenements, ApresUneVerificationLeCompteRepartDeZero) {
    cliquer("Command1");
    tic();
    cliquer("Command5");
    cliquer("Command1");
    EXPECT_TRUE(compteEnMarche());
    EXPECT_EQ(texte("sec"), QStringLiteral("0"));
    tic();
    EXPECT_EQ(texte("sec"), QStringLiteral("1"));
}

struct CasCompte {
    const char* nom;    // the case's name in test reports
    const char* locale; // the window's locale, as QLocale names it
    const char* tape;
    // One tick is sent for each entry, and the box must then read exactly that text.
    std::vector<const char*> apresChaqueTic;
};

class CompteTape : public FenetreTest, public testing::WithParamInterface<CasCompte> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam() can already choose
    // the window's locale here.
    CompteTape()
        : FenetreTest(QLocale(QString::fromLatin1(GetParam().locale))) {}
};

// The player may type into the seconds box; the count reads and writes the window's locale's
// decimal separator, and no other.
TEST_P(CompteTape, LeCompteRepartDuNombreTape) {
    cliquer("Command1");
    auto* sec = controle<QLineEdit>("sec");
    // The box starts at "0", which would otherwise mix with the typed characters.
    sec->clear();
    QTest::keyClicks(sec, QString::fromUtf8(GetParam().tape));
    for (const char* attendu : GetParam().apresChaqueTic) {
        tic();
        EXPECT_EQ(sec->text(), QString::fromUtf8(attendu));
    }
}

// A text that the locale cannot read counts as 0, so the first tick gives 1: "2.5" under fr_FR,
// "2,5" under C, letters or nothing. A readable fraction is kept: "2,5" under fr_FR becomes "3,5",
// then "4,5".
INSTANTIATE_TEST_SUITE_P(
    ParLocale, CompteTape,
    testing::Values(CasCompte{"entier_virgule", "fr_FR", "7", {"8", "9", "10"}},
                    CasCompte{"fraction_virgule", "fr_FR", "2,5", {"3,5", "4,5"}},
                    CasCompte{"point_en_locale_virgule", "fr_FR", "2.5", {"1", "2"}},
                    CasCompte{"lettres", "fr_FR", "abc", {"1", "2"}},
                    CasCompte{"vide", "fr_FR", "", {"1"}},
                    CasCompte{"entier_c", "C", "7", {"8", "9", "10"}},
                    CasCompte{"fraction_c", "C", "2.5", {"3.5", "4.5"}},
                    CasCompte{"virgule_en_locale_c", "C", "2,5", {"1", "2"}},
                    CasCompte{"fraction_en_us", "en_US", "0.25", {"1.25"}}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// The game's own beat: a precise one-second timer, running from a draw to the check, whose
// every timeout moves the count.
class LeVraiTimer : public FenetreTest {
protected:
    LeVraiTimer()
        : FenetreTest(QLocale(QLocale::French, QLocale::France), Battement::duJeu) {}
};

TEST_F(LeVraiTimer, BatLesSecondesDuTirageALaVerification) {
    auto* timer = controle<QTimer>("Timersec");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(timer->isSingleShot());
    EXPECT_FALSE(timer->isActive());

    cliquer("Command1");
    ASSERT_TRUE(timer->isActive());
    // The event that the event loop sends the timer once its second has gone; a timer that
    // does not run, or runs under another id, lets it pass.
    QTimerEvent seconde(timer->timerId());
    QCoreApplication::sendEvent(timer, &seconde);
    EXPECT_EQ(texte("sec"), QStringLiteral("1"));
    QCoreApplication::sendEvent(timer, &seconde);
    EXPECT_EQ(texte("sec"), QStringLiteral("2"));

    cliquer("Command5");
    ASSERT_EQ(boites.size(), 1U);
    EXPECT_FALSE(boites[0].timerActifPendant);
    EXPECT_FALSE(timer->isActive());
}

// The player types into the seconds box while the count runs: each tick keeps the caret and
// the selection by the digits they were at, counted from the end.
TEST_F(Evenements, UnCompteTapePendantQuIlAvanceGardeLeCurseurDuJoueur) {
    ASSERT_TRUE(montrerActive());
    cliquer("Command1");
    auto* sec = controle<QLineEdit>("sec");
    sec->setFocus();
    ASSERT_TRUE(sec->hasFocus());

    sec->selectAll();
    QTest::keyClicks(sec, QStringLiteral("12"));
    tic();
    EXPECT_EQ(sec->text(), QStringLiteral("13"));
    EXPECT_EQ(sec->cursorPosition(), 2);
    QTest::keyClicks(sec, QStringLiteral("0"));
    EXPECT_EQ(sec->text(), QStringLiteral("130"));

    // The caret inside the count, then through a carry that lengthens it.
    sec->setText(QStringLiteral("199"));
    sec->setCursorPosition(1);
    tic();
    EXPECT_EQ(sec->text(), QStringLiteral("200"));
    EXPECT_EQ(sec->cursorPosition(), 1);
    sec->setText(QStringLiteral("99"));
    sec->setCursorPosition(1);
    tic();
    EXPECT_EQ(sec->text(), QStringLiteral("100"));
    EXPECT_EQ(sec->cursorPosition(), 2);

    // A selection made from its end keeps its digits and its caret.
    sec->setText(QStringLiteral("130"));
    sec->setSelection(2, -1); // the "3", the caret before it
    tic();
    EXPECT_EQ(sec->text(), QStringLiteral("131"));
    EXPECT_EQ(sec->selectedText(), QStringLiteral("3"));
    EXPECT_EQ(sec->cursorPosition(), 1);
    QTest::keyClicks(sec, QStringLiteral("5"));
    EXPECT_EQ(sec->text(), QStringLiteral("151"));

    // The whole count selected stays selected whole, though a carry lengthens it.
    sec->setText(QStringLiteral("99"));
    sec->selectAll();
    tic();
    EXPECT_EQ(sec->text(), QStringLiteral("100"));
    EXPECT_EQ(sec->selectedText(), QStringLiteral("100"));
    QTest::keyClicks(sec, QStringLiteral("7"));
    EXPECT_EQ(sec->text(), QStringLiteral("7"));
}

// Away from the player's typing, a count too long for the box shows its leading digits.
TEST_F(Evenements, UnCompteQuiAvanceSansLeFocusMontreSesPremiersChiffres) {
    ASSERT_TRUE(montrerActive());
    cliquer("Command1");
    auto* sec = controle<QLineEdit>("sec");
    sec->setText(QStringLiteral("123456789012"));
    sec->setCursorPosition(12);
    ASSERT_FALSE(sec->hasFocus());
    tic();
    EXPECT_EQ(sec->text(), QStringLiteral("123456789013"));
    EXPECT_EQ(sec->cursorPosition(), 0);
    EXPECT_FALSE(sec->hasSelectedText());
}

} // namespace
} // namespace brivane

namespace brivane {
namespace {

TEST_F(Evenements, UnComptePasseLaLimiteDesEntiersExactsDUnDouble) {
    cliquer("Command1");
    controle<QLineEdit>("sec")->setText(QStringLiteral("9007199254740991"));
    tic();
    EXPECT_EQ(texte("sec"), QStringLiteral("9007199254740992"));
    // 2^53 + 1 is no double, but the count is its text.
    tic();
    EXPECT_EQ(texte("sec"), QStringLiteral("9007199254740993"));
    tic();
    EXPECT_EQ(texte("sec"), QStringLiteral("9007199254740994"));
}

} // namespace
} // namespace brivane
