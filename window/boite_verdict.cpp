// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boite_verdict.h"

#include "placement.h"
#include "plateforme.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QShowEvent>
#include <QStyleFactory>

#include <map>

namespace brivane {

namespace {

QMessageBox::Icon iconeQt(Icone icone) {
    switch (icone) {
    case Icone::exclamation:
        return QMessageBox::Warning;
    case Icone::critique:
        return QMessageBox::Critical;
    }
    return QMessageBox::Warning;
}

// The application's style, each of whose icons is made once: a workaround for Qt 6.4 and 6.8
// alike. Every new icon from Qt's style reads its images afresh, and QPixmapCache keys what it
// draws of them by those images' own cacheKey(), so that every box's icons added entries of
// their own to the cache. Qt 6.8 makes each standard icon anew from its PNG files
// (QCommonStylePrivate::iconFromResourceTheme, on every platform); Qt 6.4 does so on X11, where
// the desktop theme gives the OK button an icon from the icon theme (QIcon::fromTheme, whose
// PixmapEntry::pixmap in qiconloader.cpp loads the file for each new icon). No Qt bug report is
// known for it.
class StyleDesBoites final : public QProxyStyle {
public:
    // A style of the application's kind of its own: a proxy owns the style it stands for.
    StyleDesBoites()
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    QIcon standardIcon(StandardPixmap image, const QStyleOption* option,
                       const QWidget* widget) const override {
        const auto [place, nouvelle] = icones_.try_emplace(image);
        if (nouvelle) {
            place->second = QProxyStyle::standardIcon(image, option, widget);
        }
        return place->second;
    }

private:
    mutable std::map<StandardPixmap, QIcon> icones_;
};

// Qt sizes a message box only as it shows it, just before the window system maps it: that is
// when it can be placed over the middle of the game's window, frames included, as Windows' own
// box stands. Only then: the window manager shows it again after a minimize or a change of
// virtual desktop (a spontaneous show event), where it stays where the player left it.
class BoiteVerdict final : public QMessageBox {
public:
    BoiteVerdict(const Verdict& verdict, QStyle& style, QWidget& parent)
        : QMessageBox(NoIcon, QString::fromStdString(verdict.titre),
                      QString::fromStdString(verdict.message), NoButton, &parent) {
        // A widget takes its icons from its own style: the box its sign, the button box its
        // OK button's. So both get the style before their icons.
        setStyle(&style);
        findChild<QDialogButtonBox*>()->setStyle(&style);
        setIcon(iconeQt(verdict.icone));
        setStandardButtons(Ok);
        setAttribute(Qt::WA_DeleteOnClose);
    }

protected:
    void showEvent(QShowEvent* evenement) override {
        QMessageBox::showEvent(evenement);
        if (placee_ || evenement->spontaneous()) {
            return;
        }
        placee_ = true;
        const QWidget& jeu = *parentWidget()->window();
        placerAuMilieuDe(*this, jeu.frameGeometry(), zoneDeTravail(*jeu.screen()));
    }

private:
    bool placee_ = false;
};

} // namespace

std::unique_ptr<QStyle> creerStyleDesBoites() {
    return std::make_unique<StyleDesBoites>();
}

QMessageBox* creerBoiteVerdict(QWidget& parent, const Verdict& verdict, QStyle& style) {
    return new BoiteVerdict(verdict, style, parent);
}

} // namespace brivane
