// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace brivane {

// Seconds since local midnight, with their fraction. The one place that asks the system.
double secondesDepuisMinuit();

} // namespace brivane
