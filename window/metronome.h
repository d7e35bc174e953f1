// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace brivane {

// The beat of the seconds count: a tick each second while it runs. The game's beats with a
// timer (metronomeDuJeu); the window's tests beat their own, a tick when they say, with no wait.
class Metronome : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The first tick a second from now, then one each second; a beat that runs starts over.
    virtual void demarrer() = 0;
    virtual void arreter() = 0;
    [[nodiscard]] virtual bool enMarche() const = 0;

signals:
    void tic();
};

// The game's beat, made as a child of parent: a precise one-second QTimer named Timersec.
Metronome* metronomeDuJeu(QObject& parent);

} // namespace brivane
