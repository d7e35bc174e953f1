// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boite_verdict.h"
#include "plateforme.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>

namespace brivane {
namespace {

#ifndef Q_OS_WIN // Windows shows the system's own box
// Counts the spontaneous show events that a widget gets from the window system.
class SuiviDesMontres final : public QObject {
public:
    explicit SuiviDesMontres(int& montree)
        : montree_(montree) {}

protected:
    bool eventFilter(QObject* /*objet*/, QEvent* evenement) override {
        if (evenement->type() == QEvent::Show && evenement->spontaneous()) {
            ++montree_;
        }
        return false;
    }

private:
    int& montree_;
};

// Qt's pixmap cache keeps every icon it has drawn until it is full (10 MiB): a box that brings
// icons of its own made the game's memory grow at every check. A small cache with a marker put
// in first shows it, since the oldest entry is the first to go.
TEST(BoiteVerdict, MilleVerdictsNeRemplissentPasLeCacheDesImages) {
    QWidget jeu;
    jeu.show();
    const int limite = QPixmapCache::cacheLimit();
    QPixmapCache::setCacheLimit(256); // KiB
    QPixmap marque(8, 8);
    marque.fill(Qt::red);
    QPixmapCache::insert(QStringLiteral("marque"), marque);

    const std::array verdicts = {
        Verdict{false, "Perdu, la réponse est 42", "Perdu", Icone::critique},
        Verdict{true, "Bravo, c'est la bonne réponse.", "Bravo", Icone::exclamation}};
    const auto montrerVerdict = boiteVerdictDuJeu();
    for (std::size_t i = 0; i < 1000; ++i) {
        // Drawn whole, as the player sees it, then dismissed.
        QTimer::singleShot(0, &jeu, [] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(boite, nullptr);
            boite->grab();
            boite->accept();
        });
        montrerVerdict(jeu, verdicts.at(i % 2));
    }

    QPixmap retrouvee;
    EXPECT_TRUE(QPixmapCache::find(QStringLiteral("marque"), &retrouvee));
    QPixmapCache::setCacheLimit(limite);
}

// Qt 6.8's X11 platform keeps, for the game's whole life, a pointer to every window shown as
// transient for the game's: the box is transient for a stand-in over the game's X window, which
// goes with the box. Qt 6.4 keeps no such list, and the box is transient for the game itself.
TEST(BoiteVerdict, SousX11ElleEstTransitoirePourLaFenetreXDuJeu) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "the stand-in is for Qt's X11 platform";
    }
    QWidget jeu;
    jeu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&jeu));
    bool transitoire = false;
    bool pourLeJeuLuiMeme = false;
    WId idDeCeluiPourQui = 0;
    QTimer::singleShot(0, &jeu, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(boite, nullptr);
        if (const QWindow* const pour = boite->windowHandle()->transientParent()) {
            transitoire = true;
            pourLeJeuLuiMeme = pour == jeu.windowHandle();
            idDeCeluiPourQui = pour->winId();
        }
        boite->accept();
    });
    boiteVerdictDuJeu()(jeu, Verdict{false, "Perdu, la réponse est 42", "Perdu", Icone::critique});
    ASSERT_TRUE(transitoire);
    EXPECT_EQ(pourLeJeuLuiMeme, QT_VERSION < QT_VERSION_CHECK(6, 5, 0));
    EXPECT_EQ(idDeCeluiPourQui, jeu.windowHandle()->winId());
}

// A box that the window manager shows again, after a minimize or a change of virtual desktop,
// stays where it stood: it is placed over the game only when it first shows.
TEST(BoiteVerdict, MontreeDeNouveauElleResteOuElleEtait) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        // On X11 a window manager minimizes: the window manager tests show it there.
        GTEST_SKIP() << "a minimize needs a window manager on "
                     << qPrintable(QGuiApplication::platformName());
    }
    QWidget jeu;
    jeu.setGeometry(200, 150, 341, 230);
    jeu.show();
    const auto style = creerStyleDesBoites();
    const Verdict verdict{false, "Perdu, la réponse est 42", "Perdu", Icone::critique};
    const std::unique_ptr<QMessageBox> boite(creerBoiteVerdict(jeu, verdict, *style));
    boite->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(boite.get()));
    const QPoint ailleurs = boite->pos() + QPoint(37, 23);
    boite->move(ailleurs);

    int montree = 0;
    SuiviDesMontres suivi(montree);
    boite->installEventFilter(&suivi);
    boite->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    boite->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    ASSERT_GT(montree, 0) << "the platform did not show the box again";
    EXPECT_EQ(boite->pos(), ailleurs) << "moved from " << ailleurs.x() << ", " << ailleurs.y()
                                      << " to " << boite->x() << ", " << boite->y();
}
#endif

} // namespace
} // namespace brivane
