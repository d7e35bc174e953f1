// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heure_locale.h"

#include <chrono>
#include <ctime>

namespace brivane {

namespace {

// Turns the instant a clock gives into seconds since local midnight: the whole seconds go through
// the C library's local calendar time, and the fraction cut off beforehand is added back at the
// end.
std::tm heureLocale(std::time_t instant) {
    std::tm heure{};
#ifdef _WIN32
    localtime_s(&heure, &instant);
#else
    localtime_r(&instant, &heure);
#endif
    return heure;
}

} // namespace

std::chrono::system_clock::time_point instantPresent() {
    return std::chrono::system_clock::now();
}

double secondesDepuisMinuit(const Horloge& horloge) {
    using namespace std::chrono;
    const auto maintenant = horloge();
    // floor rounds toward the past, even before 1970, so the fraction stays in [0, 1).
    const auto secondesEntieres = floor<seconds>(maintenant);
    const std::tm heure = heureLocale(system_clock::to_time_t(secondesEntieres));
    const double fraction = duration<double>(maintenant - secondesEntieres).count();
    return (heure.tm_hour * 3600.0) + (heure.tm_min * 60.0) + heure.tm_sec + fraction;
}

} // namespace brivane
