#include "energy/sun/EartCoordinates.h"

#include "platform/math/Scalar.h"
#include "platform/services/Culture.h"

namespace orvanta {

namespace {

constexpr float kMinutesPerDegree = 60;
constexpr float kSecondsPerMinute = 60;
constexpr float kSecondsPerDegree = 3600;

EartCoordinates::Split SplitWith(float value, int (*toWholeMinutes)(double)) {
    const int angle = platform::TruncateToInt(value);
    const float fraction = value - static_cast<float>(angle);
    const int minutes = toWholeMinutes(fraction * kMinutesPerDegree);
    return {angle, minutes,
            fraction * kSecondsPerDegree - static_cast<float>(minutes) * kSecondsPerMinute};
}

}

EartCoordinates::EartCoordinates(Split latitude, Split longitude)
    : EartCoordinates(ToAngle(latitude.angle, latitude.minutes, latitude.seconds),
                      ToAngle(longitude.angle, longitude.minutes, longitude.seconds)) {}

float EartCoordinates::ToAngle(int angle, int minutes, float seconds) {
    return seconds / kSecondsPerDegree +
           (static_cast<float>(minutes) / kMinutesPerDegree + static_cast<float>(angle));
}

EartCoordinates::Split EartCoordinates::ToSplit(float value) {
    return SplitWith(value, &platform::FloorToInt);
}

EartCoordinates::Split EartCoordinates::Truncated(float value) {
    return SplitWith(value, &platform::TruncateToInt);
}

std::string EartCoordinates::ToString() const {
    const auto write = [](float value) {
        const Split split = Truncated(value);
        return platform::Culture::Current().Fill("{0} ({1}deg {2}' {3}\")", value, split.angle,
                                                 split.minutes, split.seconds);
    };
    return write(_fLatitude) + " " + write(_fLongitude);
}

}
