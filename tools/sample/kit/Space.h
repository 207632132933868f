#pragma once

#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

/// Everything is modelled in the app's own space: metres, x east, y up, z north, angles in
/// degrees. A thing's front faces -z.
namespace orvanta::sample {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Matrix4 = glm::mat4;

/// A display colour written as 0xRRGGBB.
using Rgb = std::uint32_t;

inline constexpr float kPi = 3.14159265F;
inline constexpr Vector3 kEast{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kNorth{0, 0, 1};

/// The channels of a colour as 0..1, still display-encoded.
inline Vector3 Channels(Rgb color) {
    return Vector3{(color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF} / 255.0F;
}

inline Vector3 Linear(Rgb color) {
    return glm::pow(Channels(color), Vector3{2.2F});
}

/// The point of the unit circle at an angle counted from +x towards +y.
inline Vector2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Random numbers that are the same with every compiler and library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _state(seed * 747796405U + 1U) {}

    float Roll(float low = 0, float high = 1) {
        _state = _state * 747796405U + 2891336453U;
        const std::uint32_t word = ((_state >> ((_state >> 28) + 4)) ^ _state) * 277803737U;
        return low + (high - low) * static_cast<float>(((word >> 22) ^ word) >> 8) / (1 << 24);
    }

private:
    std::uint32_t _state;
};

}
