// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boite_verdict.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPixmapCache>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>

namespace brivane {
namespace {

#ifndef Q_OS_WIN // Windows shows the system's own box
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
#endif

} // namespace
} // namespace brivane
