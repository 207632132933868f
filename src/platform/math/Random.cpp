/*
 * All draws share one Mersenne Twister, so Seed makes the whole later sequence repeatable, and
 * each extra draw shifts the ones after it.
 */
#include "platform/math/Random.h"

#include "platform/math/Scalar.h"

#include <random>

namespace orvanta::platform {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

}

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

float Random::Value() {
    return std::uniform_real_distribution<float>()(Generator());
}

float Random::Range(float low, float high) {
    return LerpUnclamped(low, high, Value());
}

int Random::Range(int low, int high) {
    // The distribution includes both ends, hence high - 1.
    return high > low ? std::uniform_int_distribution<int>(low, high - 1)(Generator()) : low;
}

}
