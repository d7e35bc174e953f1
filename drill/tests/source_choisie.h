// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/hasard.h"

#include <deque>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace brivane {

// One call the source received: a re-seed with its seed, or a draw (no seed).
struct Appel {
    std::optional<float> graine;
    bool operator==(const Appel&) const = default;
};
inline const Appel unTirage{};
inline Appel uneGraine(float graine) {
    return Appel{graine};
}
inline void PrintTo(const Appel& appel, std::ostream* os) {
    if (appel.graine) {
        *os << "graine " << *appel.graine;
    } else {
        *os << "tirage";
    }
}

// A random source whose draws the test chooses; it logs every call, in order.
class SourceChoisie final : public SourceAleatoire {
public:
    explicit SourceChoisie(std::deque<double> tirages)
        : tirages_(std::move(tirages)) {}

    void reensemencer(float graine) override { journal.push_back(uneGraine(graine)); }

    double tirer() override {
        journal.push_back(unTirage);
        if (tirages_.empty()) {
            return 0.0;
        }
        const double d = tirages_.front();
        tirages_.pop_front();
        return d;
    }

    std::vector<Appel> journal;

private:
    std::deque<double> tirages_;
};

} // namespace brivane
