/*
 * Turns a running counter into one sub-pixel offset per call. Grid and Halton points depend only
 * on that counter and so repeat in cycles, while the Gaussian draws fresh random numbers. The grid
 * and Halton helpers give values from 0 to 1, which the switch turns into signed offsets.
 */
#include "rendering/antialiasing/Jittering.h"

#include "platform/math/Random.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

using namespace platform;

namespace {

constexpr float kGaussianSpread = 0.50744456f;
// Keeps the logarithm finite: the longest radius is sqrt(-2 ln 0.001), about 3.72, which the
// spread brings down to about 1.89.
constexpr float kSmallestUniform = 0.001f;

Vector2 GaussianSample() {
    const float radius = std::sqrt(-2 * std::log(Random::Range(kSmallestUniform, 1.0f)));
    const float angle = 2 * kPi * Random::Value();
    return Vector2(std::cos(angle), std::sin(angle)) * radius * kGaussianSpread;
}

}

Vector2 Jittering::getJitterSample() {
    ++IterationCount;
    switch (JitterTechnique) {
        case JitterStrategy::UniformGrid:
            return GridSample() * 2.0f - 1.0f;
        case JitterStrategy::RotatedGrid:
            return _matRotatedGrid * Vector4(GridSample() * 2.0f - 1.0f, 0, 0);
        case JitterStrategy::Halton_2_3:
            return HaltonSample() * 2.0f - 1.0f;
        case JitterStrategy::Halton_2_3_Disc:
            return {std::cos(2 * kPi * HaltonSample().x), std::sin(2 * kPi * HaltonSample().y)};
        case JitterStrategy::Gaussian:
            return GaussianSample();
        default:
            return Vector2(0);
    }
}

// Index 6 in base 2 is binary 110: its digits add 0, 1/4 and 1/8, which gives 0.375.
float Jittering::Halton(int index, int base) {
    float value = 0;
    for (float digit = 1; index > 0; index /= base) {
        digit /= base;
        value += digit * (index % base);
    }
    return value;
}

Vector2 Jittering::GridSample() const {
    // 32 samples give a side of 5 and a cycle of 25; count 7 is cell (1, 2), which becomes (0.25,
    // 0.5). The minimum of 4 keeps side - 1 above zero.
    const int side = FloorToInt(std::sqrt(std::max(Samples, 4)));
    return Vector2(IterationCount % (side * side) / side, IterationCount % side) / (side - 1.0f);
}

Vector2 Jittering::HaltonSample() const {
    // Counts from 1, because index 0 would give (0, 0), the corner of the range.
    const int index = static_cast<int>(IterationCount % std::max(Samples, 1)) + 1;
    return {Halton(index, 2), Halton(index, 3)};
}

void Jittering::Describe(TypeBuilder<Jittering>& type) {
    type.Field("JitterTechnique", &Jittering::JitterTechnique)
        .Field("Samples", &Jittering::Samples);
}

}
