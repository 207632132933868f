#pragma once

#include <string>

namespace orvanta {

/// A site in decimal degrees, which can also be read and written as degrees, minutes and seconds.
class EartCoordinates {
public:
    struct Split {
        int angle;
        int minutes;
        float seconds;
    };

    EartCoordinates(float latitude, float longitude)
        : _fLatitude(latitude), _fLongitude(longitude) {}
    EartCoordinates(Split latitude, Split longitude);

    /// Minutes and seconds are added to the angle, also to a negative one.
    static float ToAngle(int angle, int minutes, float seconds);
    /// Rounds the minutes down, where the getters below round them towards zero.
    static Split ToSplit(float value);

    float Latitude() const { return _fLatitude; }
    void SetLatitude(float degrees) { _fLatitude = degrees; }
    void SetLatitude(int angle, int minutes, float seconds) {
        _fLatitude = ToAngle(angle, minutes, seconds);
    }
    int LatitudeAngle() const { return Truncated(_fLatitude).angle; }
    int LatitudeMinutes() const { return Truncated(_fLatitude).minutes; }
    float LatitudeSeconds() const { return Truncated(_fLatitude).seconds; }

    float Longitude() const { return _fLongitude; }
    void SetLongitude(float degrees) { _fLongitude = degrees; }
    void SetLongitude(int angle, int minutes, float seconds) {
        _fLongitude = ToAngle(angle, minutes, seconds);
    }
    int LongitudeAngle() const { return Truncated(_fLongitude).angle; }
    int LongitudeMinutes() const { return Truncated(_fLongitude).minutes; }
    float LongitudeSeconds() const { return Truncated(_fLongitude).seconds; }

    std::string ToString() const;

private:
    static Split Truncated(float value);

    float _fLatitude;
    float _fLongitude;
};

}
