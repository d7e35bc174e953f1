#pragma once

namespace brivane {

// Seconds since local midnight, with their fraction. The one place that asks the system.
double secondesDepuisMinuit();

} // namespace brivane
