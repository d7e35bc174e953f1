// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "metronome.h"

#include <QTimer>

namespace brivane {

namespace {

class MetronomeDuJeu final : public Metronome {
public:
    explicit MetronomeDuJeu(QObject& parent)
        : Metronome(&parent)
        , timer_(new QTimer(this)) {
        timer_->setObjectName(QStringLiteral("Timersec"));
        timer_->setInterval(1000);
        // The coarse default lets ticks drift by up to 5 % of the interval.
        timer_->setTimerType(Qt::PreciseTimer);
        connect(timer_, &QTimer::timeout, this, &Metronome::tic);
    }

    void demarrer() override { timer_->start(); }
    void arreter() override { timer_->stop(); }
    [[nodiscard]] bool enMarche() const override { return timer_->isActive(); }

private:
    QTimer* timer_;
};

} // namespace

Metronome* metronomeDuJeu(QObject& parent) {
    return new MetronomeDuJeu(parent);
}

} // namespace brivane
