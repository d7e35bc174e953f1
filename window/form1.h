// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/exercice.h"
#include "drill/operation.h"
#include "drill/verdict.h"
#include "metronome.h"

#include <QFont>
#include <QLocale>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brivane {

// The game's one window. It only wires clicks and ticks to the drill logic and shows the result.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // What the window reaches outside itself; tests give their own.
    struct Liens {
        std::function<Exercice(Operation)> tirer;
        // Shows a verdict modally and returns once the player has dismissed it.
        std::function<void(QWidget& parent, const Verdict&)> montrerVerdict;
        QLocale locale;
        // Makes the beat of the seconds count, as a child of the window.
        std::function<Metronome*(QObject& parent)> metronome;
    };
    static Liens liensDuProgramme();

    explicit Form1(Liens liens = liensDuProgramme(), QWidget* parent = nullptr);

    // The font of the whole window but Label6, the "sec" after the seconds box (named sec).
    static QFont policeDeLaFenetre();

    const Exercice& exercice() const { return exercice_; }

private:
    struct Controle;
    static const std::array<Controle, 16> controles;

    void creerControles();
    void relierEvenements();

    void tirer(Operation operation);
    void verifier();
    void avancerCompte();

    Liens liens_;
    Exercice exercice_;

    QLabel* Label1 = nullptr;
    QLabel* plus = nullptr;
    QLabel* moins = nullptr;
    QLabel* fois = nullptr;
    QLabel* sur = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* rep = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QLineEdit* sec = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label4 = nullptr;
    Metronome* Timersec = nullptr;
};

} // namespace brivane
