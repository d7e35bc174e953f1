// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <random>

namespace brivane {

// Where the draws of an exercise come from. Tests replace it to choose the draws.
class SourceAleatoire {
public:
    virtual ~SourceAleatoire() = default;
    virtual void reensemencer(float graine) = 0;
    // A value d with 0 <= d < 1, spread evenly.
    virtual double tirer() = 0;
};

class GenerateurMersenne final : public SourceAleatoire {
public:
    void reensemencer(float graine) override;
    double tirer() override;

private:
    std::mt19937_64 moteur_;
};

} // namespace brivane
