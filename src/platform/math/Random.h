#pragma once

#include <cstdint>

namespace orvanta::platform {

/// The shared uniform generator, for the main thread. Not for secrets.
class Random {
public:
    static void Seed(std::uint32_t seed);

    /// In 0..1.
    static float Value();
    static float Range(float low, float high);
    /// From `low` up to, but not including, `high`; `low` for an empty range.
    static int Range(int low, int high);
};

}
