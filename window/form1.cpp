// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "drill/compteur.h"
#include "drill/tirage.h"
#include "identite.h"
#include "plateforme.h"
#include "twips.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResource>

#include <algorithm>
#include <utility>
#include <variant>

namespace brivane {

struct Form1::Controle {
    std::variant<QLabel * Form1::*, QLineEdit * Form1::*, QPushButton * Form1::*> membre;
    const char* nom;
    const char* texte;
    PlaceTwips place;
    bool visible;
};

// Every control of the window with its text and place at start. The rows stand in tab order,
// which Qt's focus chain follows because it is the order of creation.
const std::array<Form1::Controle, 16> Form1::controles{{
    {&Form1::Command1, "Command1", "addition", {240, 720, 1815, 615}, true},
    {&Form1::Label1, "Label1", "", {240, 240, 855, 255}, true},
    {&Form1::Command2, "Command2", "soustraction", {240, 1320, 1815, 615}, true},
    {&Form1::Command3, "Command3", "multiplication", {240, 1920, 1815, 615}, true},
    {&Form1::Command4, "Command4", "division", {240, 2520, 1815, 615}, true},
    {&Form1::plus, "plus", "+", {1200, 240, 135, 255}, false},
    {&Form1::Label2, "Label2", "", {1440, 240, 735, 255}, true},
    {&Form1::Label3, "Label3", "=", {2400, 240, 375, 375}, true},
    {&Form1::rep, "rep", "", {2640, 240, 1335, 375}, true},
    {&Form1::Command5, "Command5", "valider", {2760, 840, 1455, 495}, true},
    {&Form1::moins, "moins", "-", {1200, 240, 135, 255}, false},
    {&Form1::fois, "fois", "x", {1200, 240, 135, 255}, false},
    {&Form1::sur, "sur", ":", {1200, 240, 135, 255}, false},
    {&Form1::Label4, "Label4", "", {3120, 2760, 1935, 855}, true},
    {&Form1::sec, "sec", "0", {3120, 1800, 375, 285}, true},
    {&Form1::Label6, "Label6", "sec", {3480, 1800, 375, 375}, true},
}};

namespace {

// Raw RGBA pixels rendered from brivane.svg. Qt takes them as they are, with no image reader:
// reading even one PNG or SVG makes Qt look through its image plugins at every start.
QIcon icone() {
    QIcon icone;
    for (const int taille : {16, 32, 64}) {
        const QResource pixels(QStringLiteral(":/brivane/icones/brivane-%1.rgba").arg(taille));
        const QByteArray octets = pixels.uncompressedData();
        const QImage image(reinterpret_cast<const uchar*>(octets.constData()), taille, taille,
                           QImage::Format_RGBA8888);
        icone.addPixmap(QPixmap::fromImage(image));
    }
    return icone;
}

// MS Sans Serif, the font that the window's layout is drawn for, or what stands for it on this
// platform.
QFont policeClassique(qreal points) {
    QFont police;
    police.setFamilies(famillesDeLaPoliceClassique());
    police.setStyleHint(QFont::SansSerif);
    police.setWeight(QFont::Normal);
    police.setPointSizeF(points);
    return police;
}

} // namespace

QFont Form1::policeDeLaFenetre() {
    return policeClassique(8);
}

Form1::Liens Form1::liensDuProgramme() {
    return {[](Operation operation) { return tirerExercice(operation); }, boiteVerdictDuJeu(),
            QLocale::system(), metronomeDuJeu};
}

Form1::Form1(Liens liens, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , liens_(std::move(liens)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("%1 %2, by %3")
                       .arg(QString::fromUtf8(identite::nom),
                            QString::fromUtf8(identite::versionCourte),
                            QString::fromUtf8(identite::contact)));
    setWindowIcon(icone());
    setFixedSize(enPixels(largeurFenetreTwips), enPixels(hauteurFenetreTwips));

    setFont(policeDeLaFenetre());

    creerControles();
    relierEvenements();
    Command1->setFocus();
}

void Form1::creerControles() {
    for (const Controle& controle : controles) {
        std::visit(
            [&](auto membre) {
                using Widget =
                    std::remove_pointer_t<std::remove_reference_t<decltype(this->*membre)>>;
                auto* widget = new Widget(this);
                widget->setObjectName(QString::fromUtf8(controle.nom));
                widget->setText(QString::fromUtf8(controle.texte));
                widget->setGeometry(enPixels(controle.place));
                widget->setVisible(controle.visible);
                this->*membre = widget;
            },
            controle.membre);
    }
    const auto labels = findChildren<QLabel*>(); // const: the loop never detaches the list
    for (QLabel* label : labels) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    Label4->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label4->setWordWrap(true);
    Label4->setText(
        QStringLiteral("%1 version %2, un jeu de calcul mental.")
            .arg(QString::fromUtf8(identite::nom), QString::fromUtf8(identite::version)));

    Label6->setFont(policeClassique(9.75));

    // Labels that show text are read by their text; the text boxes need a name of their own.
    rep->setAccessibleName(QStringLiteral("Réponse"));
    sec->setAccessibleName(QStringLiteral("Secondes"));

    Timersec = liens_.metronome(*this);
}

void Form1::relierEvenements() {
    const std::array<std::pair<QPushButton*, Operation>, 4> boutonsDeTirage{{
        {Command1, Operation::addition},
        {Command2, Operation::soustraction},
        {Command3, Operation::multiplication},
        {Command4, Operation::division},
    }};
    for (const auto& [bouton, operation] : boutonsDeTirage) {
        // Copied under a name of its own: Clang before 16 cannot capture a structured binding.
        connect(bouton, &QPushButton::clicked, this, [this, choix = operation] { tirer(choix); });
    }
    connect(Command5, &QPushButton::clicked, this, &Form1::verifier);
    connect(Timersec, &Metronome::tic, this, &Form1::avancerCompte);
}

void Form1::tirer(Operation operation) {
    // A draw while the counter runs keeps the rhythm of its ticks.
    if (!Timersec->enMarche()) {
        Timersec->demarrer();
    }
    exercice_ = liens_.tirer(operation);
    Label2->setText(QString::fromStdString(texteNombre(exercice_.nombre2)));
    Label1->setText(QString::fromStdString(texteNombre(exercice_.nombre1)));

    struct Signe {
        QLabel* label;
        Operation operation;
        const char* enMots; // as a screen reader should say it
    };
    const std::array<Signe, 4> signes{{
        {plus, Operation::addition, "plus"},
        {moins, Operation::soustraction, "moins"},
        {fois, Operation::multiplication, "fois"},
        {sur, Operation::division, "divisé par"},
    }};
    for (const Signe& signe : signes) {
        signe.label->setVisible(signe.operation == operation);
        if (signe.operation == operation) {
            // Read when the focus reaches the answer box: "57 plus 312 égale".
            rep->setAccessibleDescription(
                QStringLiteral("%1 %2 %3 égale")
                    .arg(Label1->text(), QString::fromUtf8(signe.enMots), Label2->text()));
        }
    }
}

void Form1::verifier() {
    Timersec->arreter();
    const Verdict verdict = verifierReponse(exercice_, rep->text().toStdString());
    liens_.montrerVerdict(*this, verdict);
    sec->setText(QStringLiteral("0"));
}

void Form1::avancerCompte() {
    const std::string suivant =
        secondeSuivante(sec->text().toStdString(), liens_.locale.decimalPoint().toStdString());
    if (!sec->hasFocus()) {
        sec->setText(QString::fromStdString(suivant));
        // From its start, as Windows' edit box shows a text that is set: a count too long for
        // the box shows its leading digits.
        sec->setCursorPosition(0);
        return;
    }
    // The player is typing a count: the caret and the selection stay by the same digits,
    // counted from the end, where a count grows by its units; the start stays the start, so
    // that a count selected whole stays selected whole.
    const auto longueur = static_cast<int>(sec->text().size());
    const int curseur = sec->cursorPosition();
    const int ancre = !sec->hasSelectedText()            ? curseur
                      : curseur == sec->selectionStart() ? sec->selectionEnd()
                                                         : sec->selectionStart();
    sec->setText(QString::fromStdString(suivant));
    const auto nouvelleLongueur = static_cast<int>(sec->text().size());
    const auto place = [&](int position) {
        return position == 0
                   ? 0
                   : std::clamp(nouvelleLongueur - (longueur - position), 0, nouvelleLongueur);
    };
    const int nouvelleAncre = place(ancre);
    const int nouveauCurseur = place(curseur);
    if (nouvelleAncre == nouveauCurseur) {
        sec->setCursorPosition(nouveauCurseur);
    } else {
        // The caret ends where the selection's length leads from its anchor.
        sec->setSelection(nouvelleAncre, nouveauCurseur - nouvelleAncre);
    }
}

} // namespace brivane
