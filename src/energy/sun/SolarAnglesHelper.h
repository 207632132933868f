#pragma once

#include "platform/services/DateTime.h"

namespace orvanta {

/// The sun's place in the sky, after the formulas of Meeus' "Astronomical Algorithms", in single
/// precision. Angles are degrees, and t is in Julian centuries since J2000.0.
class SolarAnglesHelper {
public:
    /// Each to two decimals.
    struct Result {
        /// Clockwise from north.
        float azimuth = 0;
        /// With refraction.
        float elevation = 0;
        /// In minutes.
        float equationOfTime = 0;
        float declination = 0;
    };

    /// `zone` is in hours east of UTC.
    static Result Calculate(platform::DateTime local, bool isDST, int zone, float latitude,
                            float longitude);
    static Result calcAzEl(float t, float localtime, float latitude, float longitude, float zone);

    static float getJD(int year, int month, int day);
    /// Minutes of standard time.
    static float getTimeLocal(int hour, int minute, bool isDST);
    static float calcTimeJulianCent(float jd);
    static float calcJDFromJulianCent(float t);
    static bool isLeapYear(int yr);
    static float calcDoyFromJD(float jd);
    static float radToDeg(float radians);
    static float degToRad(float degrees);

    static float calcGeomMeanLongSun(float t);
    static float calcGeomMeanAnomalySun(float t);
    static float calcEccentricityEarthOrbit(float t);
    static float calcSunEqOfCenter(float t);
    static float calcSunTrueLong(float t);
    static float calcSunTrueAnomaly(float t);
    /// In astronomical units.
    static float calcSunRadVector(float t);
    static float calcSunApparentLong(float t);
    static float calcMeanObliquityOfEcliptic(float t);
    static float calcObliquityCorrection(float t);
    static float calcSunRtAscension(float t);
    static float calcSunDeclination(float t);
    /// In minutes.
    static float calcEquationOfTime(float t);
    /// In radians.
    static float calcHourAngleSunrise(float lat, float decl);
};

}
