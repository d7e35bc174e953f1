// SPDX-FileCopyrightText: 2027 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A screen reader is told of the verdict when its box opens. Not on Windows, which shows the
// system's own box, which announces itself.

#include "boite_verdict.h"
#include "plateforme.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

// The platform's accessibility, which a screen reader switches on: Qt's own accessibility tests
// switch it on the same way.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <vector>

namespace brivane {
namespace {

// What the accessibility bridge is sent, as a screen reader gets it: once accessibility is on,
// Qt's update handler sees every event in place of the platform's bridge.
std::vector<QString> alertes; // the texts of the alerts sent, in order

void noterLesAlertes(QAccessibleEvent* evenement) {
    if (evenement->type() == QAccessible::Alert) {
        if (auto* boite = qobject_cast<QMessageBox*>(evenement->object())) {
            alertes.push_back(boite->text());
        }
    }
}

TEST(BoiteVerdict, EstAnnonceeCommeUneAlerteQuandElleSOuvre) {
    alertes.clear();
    QPlatformAccessibility* const plateforme =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(plateforme, nullptr);
    const bool actif = plateforme->isActive();
    plateforme->setActive(true);
    const QAccessible::UpdateHandler avant = QAccessible::installUpdateHandler(noterLesAlertes);
    QWidget jeu;
    jeu.show();
    std::vector<QString> alertesPendant;
    QTimer::singleShot(0, &jeu, [&] {
        alertesPendant = alertes;
        if (auto* ouverte = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ouverte->accept();
        }
    });
    boiteVerdictDuJeu()(jeu, Verdict{false, "Perdu, la réponse est 42", "Perdu", Icone::critique});
    QAccessible::installUpdateHandler(avant);
    plateforme->setActive(actif);

    ASSERT_EQ(alertesPendant.size(), 1U);
    EXPECT_EQ(alertesPendant.front(), QStringLiteral("Perdu, la réponse est 42"));
}

} // namespace
} // namespace brivane
