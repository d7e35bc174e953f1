// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boite_verdict.h"
#include "fenetre_test.h"
#include "plateforme.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>

namespace brivane {
namespace {

QAccessibleInterface* accessible(QObject* objet) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(objet);
    EXPECT_NE(interface, nullptr);
    return interface;
}

using Accessibilite = FenetreTest;

TEST_F(Accessibilite, LesBoitesDeTexteOntUnNomEtLesBoutonsLeurTexte) {
    EXPECT_EQ(accessible(controle("rep"))->text(QAccessible::Name), QStringLiteral("Réponse"));
    EXPECT_EQ(accessible(controle("sec"))->text(QAccessible::Name), QStringLiteral("Secondes"));
    for (const char* bouton : {"Command1", "Command2", "Command3", "Command4", "Command5"}) {
        QAccessibleInterface* interface = accessible(controle(bouton));
        EXPECT_EQ(interface->role(), QAccessible::Button);
        EXPECT_EQ(interface->text(QAccessible::Name), texte(bouton));
    }
    // A label's accessible name would hide its text from screen readers.
    const auto labels = fenetre->findChildren<QLabel*>();
    for (auto* label : labels) {
        EXPECT_TRUE(label->accessibleName().isEmpty()) << label->objectName().toStdString();
    }
    EXPECT_EQ(accessible(controle("Label4"))->text(QAccessible::Name), texte("Label4"));
}

struct CasLecture {
    const char* bouton;
    Exercice exercice;
    const char* lu;
};

class LectureDeLExercice : public FenetreTest, public testing::WithParamInterface<CasLecture> {};

TEST_P(LectureDeLExercice, LaBoiteReponseDecritLExerciceEnMots) {
    tirages = {GetParam().exercice};
    cliquer(GetParam().bouton);
    EXPECT_EQ(accessible(controle("rep"))->text(QAccessible::Description),
              QString::fromUtf8(GetParam().lu));
}

INSTANTIATE_TEST_SUITE_P(
    ParOperation, LectureDeLExercice,
    testing::Values(CasLecture{"Command1", {57, 312, 369}, "57 plus 312 égale"},
                    CasLecture{"Command2", {59, 17, 42}, "59 moins 17 égale"},
                    CasLecture{"Command3", {7, 12, 84}, "7 fois 12 égale"},
                    CasLecture{"Command4", {48, 8, 6}, "48 divisé par 8 égale"}),
    [](const auto& cas) { return std::string(cas.param.bouton); });

TEST(BoiteVerdict, MontreLeVerdictAvecSonIconeEtUnSeulBouton) {
    const auto style = creerStyleDesBoites();
    QWidget parent;
    auto* const perdu = creerBoiteVerdict(
        parent, Verdict{false, "Perdu, la réponse est 42", "Perdu", Icone::critique}, *style);
    EXPECT_EQ(perdu->windowTitle(), QStringLiteral("Perdu"));
    EXPECT_EQ(perdu->text(), QStringLiteral("Perdu, la réponse est 42"));
    EXPECT_EQ(perdu->icon(), QMessageBox::Critical);
    EXPECT_EQ(perdu->standardButtons(), QMessageBox::Ok);

    auto* const bravo = creerBoiteVerdict(
        parent, Verdict{true, "Bravo, c'est la bonne réponse.", "Bravo", Icone::exclamation},
        *style);
    EXPECT_EQ(bravo->icon(), QMessageBox::Warning); // the warning triangle, not "information"
}

#ifndef Q_OS_WIN // Windows shows the system's own box, which Narrator reads
// What the accessible tree holds of the game's box while it is open, where a screen reader
// looks: its title and the verdict's text (the announcement itself: clavier_et_annonces_test).
TEST(BoiteVerdict, LArbreAccessibleDeLaBoiteOuvertePorteSonTitreEtSonTexte) {
    QWidget jeu;
    jeu.show();
    QString titre;
    QStringList lus;
    QTimer::singleShot(0, &jeu, [&] {
        QWidget* ouverte = QApplication::activeModalWidget();
        ASSERT_NE(ouverte, nullptr);
        QAccessibleInterface* boite = accessible(ouverte);
        titre = boite->text(QAccessible::Name);
        for (int i = 0; i < boite->childCount(); ++i) {
            lus << boite->child(i)->text(QAccessible::Name);
        }
        qobject_cast<QDialog*>(ouverte)->accept();
    });
    boiteVerdictDuJeu()(jeu, Verdict{false, "Perdu, la réponse est 42", "Perdu", Icone::critique});

    EXPECT_EQ(titre, QStringLiteral("Perdu"));
    EXPECT_TRUE(lus.contains(QStringLiteral("Perdu, la réponse est 42")))
        << lus.join('|').toStdString();
}
#endif

} // namespace
} // namespace brivane
