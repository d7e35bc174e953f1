// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attentes.h"
#include "fenetre_test.h"

#include "drill/tirage.h"

#include <QKeyEvent>
#include <QLocale>
#include <QTest>

#include <cstdlib>
#include <random>

namespace brivane {
namespace {

// Thousands of random clicks, keystrokes and ticks; after each one the window must still hold
// together. BRIVANE_GRAINE=N replays another run.
class EvenementsAleatoires : public FenetreTest {
protected:
    enum class Evenement { tirage, verification, saisie, effacement, tabulation, tic };

    void SetUp() override {
        if (const char* graine = std::getenv("BRIVANE_GRAINE")) {
            graine_ = static_cast<unsigned>(std::strtoul(graine, nullptr, 10));
        }
        hasard_.seed(graine_);
        ASSERT_TRUE(montrerActive());
    }

    int auHasard(int n) { return std::uniform_int_distribution<int>(0, n - 1)(hasard_); }

    Evenement evenementAuHasard() {
        constexpr std::array poids{30, 10, 25, 5, 15, 15};
        std::discrete_distribution<int> loi(poids.begin(), poids.end());
        return static_cast<Evenement>(loi(hasard_));
    }

    QString texteAuHasard() {
        // The emoji is an escape: clang-format 14 and 19 give it different widths.
        static const QStringList morceaux{"0", "1",  "7",          "42", "9",   ",",
                                          ".", "-",  "+",          " ",  "a",   "é",
                                          "ß", "漢", "\U0001F600", "\t", "1e9", "inf"};
        const int longueur = auHasard(100) == 0 ? 500 + auHasard(1500) : auHasard(6);
        QString texte;
        for (int i = 0; i < longueur; ++i) {
            texte += morceaux.at(auHasard(static_cast<int>(morceaux.size())));
        }
        return texte;
    }

    // Each character arrives as its own key press, as from a keyboard; QTest::keyClicks only
    // knows ASCII.
    static void taper(QWidget* widget, const QString& texte) {
        for (int i = 0; i < texte.size(); ++i) {
            const int taille = texte.at(i).isHighSurrogate() ? 2 : 1;
            const QString caractere = texte.mid(i, taille);
            i += taille - 1;
            QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, caractere);
            QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, caractere);
            QApplication::sendEvent(widget, &appui);
            QApplication::sendEvent(widget, &relache);
        }
    }

    void jouer(Evenement evenement) {
        static const std::array boutonsDeTirage{"Command1", "Command2", "Command3", "Command4"};
        switch (evenement) {
        case Evenement::tirage: {
            const int k = auHasard(4);
            GenerateurMersenne generateur;
            attendu_ = tirerExercice(toutesLesOperations.at(static_cast<std::size_t>(k)),
                                     generateur, static_cast<float>(hasard_() % 86400));
            tirages = {attendu_};
            signeAttendu_ = QString::fromLatin1(
                std::array{"plus", "moins", "fois", "sur"}.at(static_cast<std::size_t>(k)));
            QTest::mouseClick(controle(boutonsDeTirage.at(static_cast<std::size_t>(k))),
                              Qt::LeftButton);
            compteEnCours_ = true;
            break;
        }
        case Evenement::verification:
            QTest::mouseClick(controle("Command5"), Qt::LeftButton);
            compteEnCours_ = false;
            break;
        case Evenement::saisie:
            taper(controle(auHasard(2) == 0 ? "rep" : "sec"), texteAuHasard());
            break;
        case Evenement::effacement:
            controle<QLineEdit>(auHasard(2) == 0 ? "rep" : "sec")->clear();
            break;
        case Evenement::tabulation:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            break;
        case Evenement::tic:
            tic();
            break;
        }
    }

    void verifierInvariants(Evenement evenement, std::size_t boitesAvant) {
        EXPECT_EQ(signeVisible(), signeAttendu_);
        EXPECT_EQ(fenetre->exercice(), attendu_);
        EXPECT_EQ(texte("Label1"), QString::fromStdString(texteNombre(attendu_.nombre1)));
        EXPECT_EQ(texte("Label2"), QString::fromStdString(texteNombre(attendu_.nombre2)));
        EXPECT_EQ(compteEnMarche(), compteEnCours_);
        if (evenement == Evenement::verification) {
            ASSERT_EQ(boites.size(), boitesAvant + 1);
            EXPECT_EQ(boites.back().verdict.juste,
                      attendu_.resultat &&
                          boites.back().repPendant.toStdString() == texteNombre(attendu_.resultat));
            EXPECT_FALSE(boites.back().timerActifPendant);
            EXPECT_EQ(texte("sec"), QStringLiteral("0"));
        }
        EXPECT_EQ(fenetre->size(), QSize(341, 230));
        EXPECT_EQ(fenetre->windowTitle(), QString::fromUtf8(attentes::titre));
        if (evenement == Evenement::tic) {
            // Whatever the box held, a tick leaves a count that reads as a number.
            bool nombre = false;
            QLocale(QLocale::French, QLocale::France).toDouble(texte("sec"), &nombre);
            EXPECT_TRUE(nombre) << texte("sec").toStdString();
        }
    }

    unsigned graine_ = 20261222;
    std::mt19937 hasard_;
    Exercice attendu_;
    QString signeAttendu_;
    bool compteEnCours_ = false;
};

TEST_F(EvenementsAleatoires, LaFenetreResteCoherente) {
    SCOPED_TRACE("BRIVANE_GRAINE=" + std::to_string(graine_));
    for (int i = 0; i < 10000 && !HasFailure(); ++i) {
        const Evenement evenement = evenementAuHasard();
        const std::size_t boitesAvant = boites.size();
        jouer(evenement);
        SCOPED_TRACE("event " + std::to_string(i) + " of kind " +
                     std::to_string(static_cast<int>(evenement)));
        verifierInvariants(evenement, boitesAvant);
    }
}

} // namespace
} // namespace brivane
