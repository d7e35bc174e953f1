// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace brivane {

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

    // The window in the given locale; fr_FR, whose decimal separator is a comma, by default.
    explicit FenetreTest(const QLocale& locale = QLocale(QLocale::French, QLocale::France)) {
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
                boites.push_back({verdict, texte("sec"), texte("rep"), timer()->isActive()});
            },
            locale, metronomeDuJeu};
        fenetre = std::make_unique<Form1>(std::move(liens));
    }

    template <class Widget = QWidget> Widget* controle(const char* nom) const {
        auto* widget = fenetre->findChild<Widget*>(QString::fromLatin1(nom));
        EXPECT_NE(widget, nullptr) << nom;
        return widget;
    }
    // Labels, text boxes and buttons all show their text through the same property.
    QString texte(const char* nom) const { return controle(nom)->property("text").toString(); }
    QTimer* timer() const { return controle<QTimer>("Timersec"); }
    void cliquer(const char* nom) const { controle<QPushButton>(nom)->click(); }
    // Shows the window and makes it the active one, as the platform reports it, so that keys
    // go to its focus widget.
    [[nodiscard]] bool montrerActive() const {
        fenetre->show();
        fenetre->activateWindow();
        return QTest::qWaitForWindowActive(fenetre.get());
    }
    // One tick, delivered the way the timer delivers it, without waiting a second.
    void tic() const { QMetaObject::invokeMethod(timer(), "timeout", Qt::DirectConnection); }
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
};

} // namespace brivane
