// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <functional>

namespace brivane {

// Where the present instant comes from; tests give a clock of their own.
using Horloge = std::function<std::chrono::system_clock::time_point()>;

// The system's clock. The one place that asks the system for the time.
std::chrono::system_clock::time_point instantPresent();

// Seconds since local midnight at the instant the clock gives, with their fraction.
double secondesDepuisMinuit(const Horloge& horloge = instantPresent);

} // namespace brivane
