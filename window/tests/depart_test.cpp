// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attentes.h"
#include "fenetre_test.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>

#include <array>

namespace brivane {
namespace {

struct ControleAttendu {
    const char* nom;
    const char* genre;
    const char* texte;
    QRect twips; // left, top, width, height
    bool visible;
};

// The window's controls at start, in twips, as the program defines them.
const std::array<ControleAttendu, 16> controlesAttendus{{
    {"Label1", "QLabel", "", {240, 240, 855, 255}, true},
    {"plus", "QLabel", "+", {1200, 240, 135, 255}, false},
    {"moins", "QLabel", "-", {1200, 240, 135, 255}, false},
    {"fois", "QLabel", "x", {1200, 240, 135, 255}, false},
    {"sur", "QLabel", ":", {1200, 240, 135, 255}, false},
    {"Label2", "QLabel", "", {1440, 240, 735, 255}, true},
    {"Label3", "QLabel", "=", {2400, 240, 375, 375}, true},
    {"rep", "QLineEdit", "", {2640, 240, 1335, 375}, true},
    {"Command1", "QPushButton", "addition", {240, 720, 1815, 615}, true},
    {"Command2", "QPushButton", "soustraction", {240, 1320, 1815, 615}, true},
    {"Command3", "QPushButton", "multiplication", {240, 1920, 1815, 615}, true},
    {"Command4", "QPushButton", "division", {240, 2520, 1815, 615}, true},
    {"Command5", "QPushButton", "valider", {2760, 840, 1455, 495}, true},
    {"sec", "QLineEdit", "0", {3120, 1800, 375, 285}, true},
    {"Label6", "QLabel", "sec", {3480, 1800, 375, 375}, true},
    {"Label4", "QLabel", nullptr, {3120, 2760, 1935, 855}, true},
}};

QRect enTwips(const QRect& pixels) {
    return {pixels.x() * 15, pixels.y() * 15, pixels.width() * 15, pixels.height() * 15};
}

using Depart = FenetreTest;

TEST_F(Depart, ChaqueControleEstASaPlaceAvecSonTexte) {
    EXPECT_EQ(fenetre->findChildren<QWidget*>().size(), controlesAttendus.size());
    for (const ControleAttendu& attendu : controlesAttendus) {
        SCOPED_TRACE(attendu.nom);
        QWidget* widget = controle(attendu.nom);
        ASSERT_NE(widget, nullptr);
        EXPECT_STREQ(widget->metaObject()->className(), attendu.genre);
        EXPECT_EQ(enTwips(widget->geometry()), attendu.twips);
        EXPECT_EQ(!widget->isHidden(), attendu.visible);
        if (attendu.texte != nullptr) {
            EXPECT_EQ(texte(attendu.nom), QString::fromUtf8(attendu.texte));
        }
    }
}

TEST_F(Depart, LaFenetreEstFixeAvecSaSeuleCaseDeFermeture) {
    EXPECT_EQ(fenetre->windowTitle(), QString::fromUtf8(attentes::titre));
    EXPECT_EQ(enTwips(QRect(QPoint(), fenetre->size())).size(), QSize(5115, 3450));
    EXPECT_EQ(fenetre->minimumSize(), fenetre->maximumSize());
    const Qt::WindowFlags drapeaux = fenetre->windowFlags();
    EXPECT_TRUE(drapeaux.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(drapeaux.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(drapeaux.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(drapeaux.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(fenetre->windowIcon().isNull());
}

TEST_F(Depart, LeJeuAttendSonPremierExercice) {
    EXPECT_FALSE(compteEnMarche());
    EXPECT_EQ(fenetre->exercice(), Exercice{});
    EXPECT_FALSE(controle<QLineEdit>("rep")->isReadOnly());
    EXPECT_FALSE(controle<QLineEdit>("sec")->isReadOnly());
}

TEST_F(Depart, AlignementsEtPolices) {
    for (const char* nom : {"Label1", "plus", "Label2", "Label3", "Label6"}) {
        EXPECT_TRUE(controle<QLabel>(nom)->alignment().testFlag(Qt::AlignLeft)) << nom;
    }
    auto* credit = controle<QLabel>("Label4");
    EXPECT_TRUE(credit->alignment().testFlag(Qt::AlignRight));
    EXPECT_TRUE(credit->wordWrap());
    EXPECT_TRUE(credit->text().contains(QStringLiteral("Brivane")));
    EXPECT_TRUE(credit->text().contains(QStringLiteral("1.02")));

    const QFont policeSec = controle("Label6")->font();
#ifdef Q_OS_WIN
    EXPECT_EQ(policeSec.family(), QStringLiteral("MS Sans Serif"));
#else
    // Asked for by name, with Arial's widths, and found as such.
    EXPECT_EQ(policeSec.family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(policeSec).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(fenetre->font()).family(), QStringLiteral("Liberation Sans"));
#endif
    EXPECT_EQ(policeSec.pointSizeF(), 9.75);
    EXPECT_EQ(policeSec.weight(), QFont::Normal);
    for (const char* nom : {"Label1", "Label4", "rep", "sec", "Command1"}) {
        EXPECT_EQ(controle(nom)->font(), fenetre->font()) << nom;
    }
}

TEST_F(Depart, AucunBoutonParDefautNiRaccourci) {
    const auto boutons = fenetre->findChildren<QPushButton*>();
    for (auto* bouton : boutons) {
        EXPECT_FALSE(bouton->isDefault()) << bouton->objectName().toStdString();
        EXPECT_FALSE(bouton->autoDefault()) << bouton->objectName().toStdString();
        EXPECT_FALSE(bouton->text().contains(QLatin1Char('&')));
    }
}

// Every text must fit its box, or the player sees it clipped.
TEST_F(Depart, ChaqueTexteTientDansSaBoite) {
    const auto labels = fenetre->findChildren<QLabel*>();
    for (auto* label : labels) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QFontMetrics mesure(label->font());
        const int drapeaux = static_cast<int>(label->alignment()) |
                             (label->wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
        const QRect besoin = mesure.boundingRect(label->contentsRect(), drapeaux, label->text());
        EXPECT_TRUE(label->contentsRect().contains(besoin))
            << besoin.width() << "x" << besoin.height();
    }
    // The longest exercise numbers, and an answer and a count as long as the game gives.
    auto* premier = controle<QLabel>("Label1");
    EXPECT_LE(QFontMetrics(premier->font()).horizontalAdvance(QStringLiteral("1998")),
              premier->contentsRect().width());
    const auto boutons = fenetre->findChildren<QPushButton*>();
    for (auto* bouton : boutons) {
        QStyleOptionButton option;
        option.initFrom(bouton);
        option.text = bouton->text();
        const QSize besoin = bouton->style()->sizeFromContents(
            QStyle::CT_PushButton, &option,
            QFontMetrics(bouton->font()).size(Qt::TextShowMnemonic, bouton->text()), bouton);
        EXPECT_LE(besoin.width(), bouton->width()) << bouton->objectName().toStdString();
    }
    for (const auto& [nom, exemple] : {std::pair{"rep", "1998"}, std::pair{"sec", "999"}}) {
        auto* boite = controle<QLineEdit>(nom);
        QStyleOptionFrame option;
        option.initFrom(boite);
        option.lineWidth =
            boite->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, boite);
        const QRect zone =
            boite->style()->subElementRect(QStyle::SE_LineEditContents, &option, boite);
        const QFontMetrics mesure(boite->font());
        EXPECT_GE(zone.height(), mesure.height()) << nom;
        EXPECT_GE(zone.width(), mesure.horizontalAdvance(QString::fromLatin1(exemple))) << nom;
    }
}

TEST_F(Depart, LaToucheTabParcourtLesControlesDansLOrdre) {
    ASSERT_TRUE(montrerActive());
    ASSERT_NE(QApplication::focusWidget(), nullptr);

    QStringList parcours{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        parcours << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(parcours, (QStringList{"Command1", "Command2", "Command3", "Command4", "rep",
                                     "Command5", "sec", "Command1"}));
}

// The seconds box is narrower than four digits. A count that a tick sets shows its start, so
// that 1000 reads "100" and not "000": the box's left part shows the same "1" as the count 1.
TEST_F(Depart, UnCompteDeQuatreChiffresMontreSesPremiersChiffres) {
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    auto* sec = controle<QLineEdit>("sec");
    const auto image = [this, sec](const char* compte) {
        sec->setText(QString::fromLatin1(compte));
        tic();
        return sec->grab().toImage();
    };
    cliquer("Command1");
    const QImage mille = image("999");
    ASSERT_EQ(sec->text(), QStringLiteral("1000"));
    const QImage un = image("0");
    ASSERT_EQ(sec->text(), QStringLiteral("1"));

    // Inside the frame only: the text is the box's, the frame the system theme's, which need
    // not be drawn the same at each paint (under Wine 10 its top and bottom edges are not).
    QStyleOptionFrame option;
    option.initFrom(sec);
    option.lineWidth = sec->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, sec);
    const QRect zone = sec->style()->subElementRect(QStyle::SE_LineEditContents, &option, sec);
    ASSERT_GT(zone.left(), 0);
    const int largeurDuUn = zone.left() + QFontMetrics(sec->font()).horizontalAdvance('1');
    const qreal echelle = un.devicePixelRatio();
    const QRect gauche(
        QPoint(qRound(zone.left() * echelle), qRound(zone.top() * echelle)),
        QPoint(qRound(largeurDuUn * echelle) - 1, qRound((zone.bottom() + 1) * echelle) - 1));
    ASSERT_LT(largeurDuUn, zone.right());
    EXPECT_EQ(mille.copy(gauche), un.copy(gauche));
}

} // namespace
} // namespace brivane

namespace brivane {
namespace {

// Run once as it stands and once with QT_SCALE_FACTOR=2: the window keeps its layout in
// device-independent pixels and is drawn with as many more device pixels. The scale expected
// is named apart (BRIVANE_ECHELLE), so that a QT_SCALE_FACTOR lost on its way to the program,
// as Wine drops it, fails here rather than running the case at scale 1.
TEST_F(Depart, LaFenetreSuitLEchelleDeLEcran) {
    const double echelle = qEnvironmentVariableIsSet("BRIVANE_ECHELLE")
                               ? qEnvironmentVariable("BRIVANE_ECHELLE").toDouble()
                               : 1.0;
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    EXPECT_EQ(fenetre->devicePixelRatioF(), echelle);
    const QPixmap image = fenetre->grab();
    EXPECT_EQ(image.size(), QSize(341, 230) * echelle);
    EXPECT_EQ(fenetre->size(), QSize(341, 230));
}

} // namespace
} // namespace brivane
