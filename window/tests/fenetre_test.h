// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

namespace brivane {

// A beat that ticks only when the test says, and counts its starts.
class MetronomeDeTest final : public Metronome {
public:
    using Metronome::Metronome;
    void demarrer() override {
        enMarche_ = true;
        ++demarrages;
    }
    void arreter() override { enMarche_ = false; }
    [[nodiscard]] bool enMarche() const override { return enMarche_; }
    void battre() { emit tic(); }

    int demarrages = 0;

private:
    bool enMarche_ = false;
};

// A window whose draws come from a list and whose message box only records what it was given
// and what the window showed while it was open.
class FenetreTest : public testing::Test {
protected:
    struct BoiteVue {
        Verdict verdict;
        QString secPendant;
        QString repPendant;
        bool timerActifPendant;
    };

    // What beats the seconds: the test's own beat, or the game's timer.
    enum class Battement { duTest, duJeu };

    // The window in the given locale; fr_FR, whose decimal separator is a comma, by default.
    explicit FenetreTest(const QLocale& locale = QLocale(QLocale::French, QLocale::France),
                         Battement battement = Battement::duTest) {
        Form1::Liens liens{
            [this](Operation operation) {
                operationsTirees.push_back(operation);
                Exercice suivant = tirages.empty() ? Exercice{1, 2, 3} : tirages.front();
                if (!tirages.empty()) {
                    tirages.pop_front();
                }
                return suivant;
            },
            [this](QWidget&, const Verdict& verdict) {
                boites.push_back({verdict, texte("sec"), texte("rep"), battement_->enMarche()});
            },
            locale,
            [this, battement](QObject& parent) {
                if (battement == Battement::duJeu) {
                    battement_ = metronomeDuJeu(parent);
                } else {
                    metronome_ = new MetronomeDeTest(&parent);
                    battement_ = metronome_;
                }
                return battement_;
            }};
        fenetre = std::make_unique<Form1>(std::move(liens));
    }

    template <class Widget = QWidget> Widget* controle(const char* nom) const {
        auto* widget = fenetre->findChild<Widget*>(QString::fromLatin1(nom));
        EXPECT_NE(widget, nullptr) << nom;
        return widget;
    }
    // Labels, text boxes and buttons all show their text through the same property.
    QString texte(const char* nom) const { return controle(nom)->property("text").toString(); }
    // Whether the seconds count runs, whatever beats it.
    bool compteEnMarche() const { return battement_->enMarche(); }
    // The test's own beat, which a window given the game's timer has not.
    MetronomeDeTest& metronome() const {
        if (metronome_ == nullptr) {
            throw std::logic_error("the window beats with the game's timer");
        }
        return *metronome_;
    }
    void cliquer(const char* nom) const { controle<QPushButton>(nom)->click(); }
    // Shows the window and makes it the active one, as the platform reports it, so that keys
    // go to its focus widget.
    [[nodiscard]] bool montrerActive() const {
        fenetre->show();
        fenetre->activateWindow();
        return QTest::qWaitForWindowActive(fenetre.get());
    }
    // One tick of the beat, without waiting a second.
    void tic() const { metronome().battre(); }
    QString signeVisible() const {
        QString visibles;
        for (const char* nom : {"plus", "moins", "fois", "sur"}) {
            if (!controle(nom)->isHidden()) {
                visibles += QString::fromLatin1(nom);
            }
        }
        return visibles;
    }

    std::deque<Exercice> tirages;
    std::vector<Operation> operationsTirees;
    std::vector<BoiteVue> boites;
    std::unique_ptr<Form1> fenetre;

private:
    Metronome* battement_ = nullptr;
    MetronomeDeTest* metronome_ = nullptr;
};

} // namespace brivane
