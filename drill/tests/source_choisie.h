// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/hasard.h"

#include <deque>
#include <vector>

namespace brivane {

// A random source whose draws the test chooses; it records the seeds it was given.
class SourceChoisie final : public SourceAleatoire {
public:
    explicit SourceChoisie(std::deque<double> tirages)
        : tirages_(std::move(tirages)) {}

    void reensemencer(float graine) override { graines.push_back(graine); }

    double tirer() override {
        ++tiragesPris;
        if (tirages_.empty()) {
            return 0.0;
        }
        const double d = tirages_.front();
        tirages_.pop_front();
        return d;
    }

    std::vector<float> graines;
    int tiragesPris = 0;

private:
    std::deque<double> tirages_;
};

} // namespace brivane
