#include "energy/sun/SolarAnglesHelper.h"

#include "platform/math/Scalar.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr float kJ2000 = 2451545;
constexpr float kDaysPerCentury = 36525;
constexpr float kMinutesPerDay = 1440;
constexpr float kFirstGregorianDay = 2299161;

float Sin(float degrees) {
    return std::sin(SolarAnglesHelper::degToRad(degrees));
}

float Cos(float degrees) {
    return std::cos(SolarAnglesHelper::degToRad(degrees));
}

float Tan(float degrees) {
    return std::tan(SolarAnglesHelper::degToRad(degrees));
}

float Acos(float cosine) {
    return SolarAnglesHelper::radToDeg(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

float ToTwoDecimals(float value) {
    return std::floor(value * 100 + 0.5f) / 100;
}

/// The longitude of the moon's ascending node, which the earth's axis nods with.
float Omega(float t) {
    return 125.04f - 1934.136f * t;
}

float Azimuth(float latitude, float declination, float zenith, float hourAngle) {
    const float denominator = Cos(latitude) * Sin(zenith);
    if (!(std::abs(denominator) > 0.001f)) {
        return latitude > 0 ? 180 : 0;
    }
    const float unsignedAzimuth =
        180 - Acos((Sin(latitude) * Cos(zenith) - Sin(declination)) / denominator);
    const float azimuth = hourAngle > 0 ? -unsignedAzimuth : unsignedAzimuth;
    return azimuth < 0 ? azimuth + 360 : azimuth;
}

float Refraction(float elevation) {
    constexpr float kArcSecondsPerDegree = 3600;
    if (elevation > 85) {
        return 0;
    }
    const float a = elevation;
    const float q = Tan(a);
    float seconds = -20.774f / q;
    if (a > 5) {
        seconds = 58.1f / q - 0.07f / (q * q * q) + 0.000086f / (q * q * q * q * q);
    } else if (a > -0.575f) {
        seconds = 1735 + a * (-518.2f + a * (103.4f + a * (-12.79f + a * 0.711f)));
    }
    return seconds / kArcSecondsPerDegree;
}

}

SolarAnglesHelper::Result SolarAnglesHelper::Calculate(platform::DateTime local, bool isDST,
                                                       int zone, float latitude, float longitude) {
    const float jd = getJD(local.Year(), local.Month(), local.Day());
    const float localtime = getTimeLocal(local.Hour(), local.Minute(), isDST);
    const auto hoursEast = static_cast<float>(zone);
    const float t = calcTimeJulianCent(jd + localtime / kMinutesPerDay + hoursEast / -24);
    return calcAzEl(t, localtime, latitude, longitude, hoursEast);
}

SolarAnglesHelper::Result SolarAnglesHelper::calcAzEl(float t, float localtime, float latitude,
                                                      float longitude, float zone) {
    const float equationOfTime = calcEquationOfTime(t);
    const float declination = calcSunDeclination(t);
    float trueSolarTime = 4 * longitude + equationOfTime + zone * -60 + localtime;
    if (trueSolarTime > kMinutesPerDay) {
        trueSolarTime = std::fmod(trueSolarTime, kMinutesPerDay);
    }
    float hourAngle = trueSolarTime * 0.25f - 180;
    if (hourAngle < -180) {
        hourAngle += 360;
    }
    const float zenith =
        Acos(Sin(latitude) * Sin(declination) + Cos(latitude) * Cos(declination) * Cos(hourAngle));
    return {ToTwoDecimals(Azimuth(latitude, declination, zenith, hourAngle)),
            ToTwoDecimals(90 - (zenith - Refraction(90 - zenith))), ToTwoDecimals(equationOfTime),
            ToTwoDecimals(declination)};
}

float SolarAnglesHelper::getJD(int year, int month, int day) {
    const bool early = month <= 2;
    const auto y = static_cast<float>(early ? year - 1 : year);
    const auto m = static_cast<float>(early ? month + 12 : month);
    const float century = std::floor(y / 100);
    const float leapCorrection = 2 - century + std::floor(century * 0.25f);
    const float days =
        std::floor((y + 4716) * 365.25f) + std::floor((m + 1) * 30.6001f) + static_cast<float>(day);
    return leapCorrection + days - 1524.5f;
}

float SolarAnglesHelper::getTimeLocal(int hour, int minute, bool isDST) {
    return static_cast<float>((isDST ? hour - 1 : hour) * 60 + minute);
}

float SolarAnglesHelper::calcTimeJulianCent(float jd) {
    return (jd - kJ2000) / kDaysPerCentury;
}

float SolarAnglesHelper::calcJDFromJulianCent(float t) {
    return t * kDaysPerCentury + kJ2000;
}

bool SolarAnglesHelper::isLeapYear(int yr) {
    return (yr % 4 == 0 && yr % 100 != 0) || yr % 400 == 0;
}

float SolarAnglesHelper::calcDoyFromJD(float jd) {
    const float z = std::floor(jd + 0.5f);
    const float alpha = std::floor((z - 1867216.25f) / 36524.25f);
    const float b = (z < kFirstGregorianDay ? z : z + 1 + alpha - std::floor(alpha / 4)) + 1524;
    const float c = std::floor((b - 122.1f) / 365.25f);
    const float d = std::floor(365.25f * c);
    const float e = std::floor((b - d) / 30.6001f);

    const float day = b - d - std::floor(30.6001f * e) + (jd + 0.5f - z);
    const float month = e < 14 ? e - 1 : e - 13;
    const float year = month > 2 ? c - 4716 : c - 4715;
    const float shortfall = isLeapYear(platform::TruncateToInt(year)) ? 1 : 2;
    return std::floor(275 * month / 9) - shortfall * std::floor((month + 9) / 12) + day - 30;
}

float SolarAnglesHelper::radToDeg(float radians) {
    return radians * 180 / platform::kPi;
}

float SolarAnglesHelper::degToRad(float degrees) {
    return degrees * platform::kPi / 180;
}

float SolarAnglesHelper::calcGeomMeanLongSun(float t) {
    return platform::Repeat(280.46646f + t * (36000.76983f + 0.0003032f * t), 360);
}

float SolarAnglesHelper::calcGeomMeanAnomalySun(float t) {
    return 357.52911f + t * (35999.05029f - 0.0001537f * t);
}

float SolarAnglesHelper::calcEccentricityEarthOrbit(float t) {
    return 0.016708634f - t * (0.000042037f + 0.0000001267f * t);
}

float SolarAnglesHelper::calcSunEqOfCenter(float t) {
    const float m = calcGeomMeanAnomalySun(t);
    return Sin(m) * (1.914602f - t * (0.004817f + 0.000014f * t)) +
           Sin(2 * m) * (0.019993f - 0.000101f * t) + Sin(3 * m) * 0.000289f;
}

float SolarAnglesHelper::calcSunTrueLong(float t) {
    return calcGeomMeanLongSun(t) + calcSunEqOfCenter(t);
}

float SolarAnglesHelper::calcSunTrueAnomaly(float t) {
    return calcGeomMeanAnomalySun(t) + calcSunEqOfCenter(t);
}

float SolarAnglesHelper::calcSunRadVector(float t) {
    const float e = calcEccentricityEarthOrbit(t);
    return 1.000001018f * (1 - e * e) / (1 + e * Cos(calcSunTrueAnomaly(t)));
}

float SolarAnglesHelper::calcSunApparentLong(float t) {
    return calcSunTrueLong(t) - 0.00569f - 0.00478f * Sin(Omega(t));
}

float SolarAnglesHelper::calcMeanObliquityOfEcliptic(float t) {
    const float seconds = 21.448f - t * (46.815f + t * (0.00059f - 0.001813f * t));
    return 23 + (26 + seconds / 60) / 60;
}

float SolarAnglesHelper::calcObliquityCorrection(float t) {
    return calcMeanObliquityOfEcliptic(t) + 0.00256f * Cos(Omega(t));
}

float SolarAnglesHelper::calcSunRtAscension(float t) {
    const float lambda = calcSunApparentLong(t);
    return radToDeg(std::atan2(Cos(calcObliquityCorrection(t)) * Sin(lambda), Cos(lambda)));
}

float SolarAnglesHelper::calcSunDeclination(float t) {
    return radToDeg(std::asin(Sin(calcObliquityCorrection(t)) * Sin(calcSunApparentLong(t))));
}

float SolarAnglesHelper::calcEquationOfTime(float t) {
    const float l0 = calcGeomMeanLongSun(t);
    const float e = calcEccentricityEarthOrbit(t);
    const float m = calcGeomMeanAnomalySun(t);
    const float tangent = Tan(calcObliquityCorrection(t) / 2);
    const float y = tangent * tangent;
    return 4 * radToDeg(y * Sin(2 * l0) - 2 * e * Sin(m) + 4 * e * y * Sin(m) * Cos(2 * l0) -
                        0.5f * y * y * Sin(4 * l0) - 1.25f * e * e * Sin(2 * m));
}

float SolarAnglesHelper::calcHourAngleSunrise(float lat, float decl) {
    constexpr float kZenithAtSunrise = 90.833f;
    return std::acos(Cos(kZenithAtSunrise) / (Cos(lat) * Cos(decl)) - Tan(lat) * Tan(decl));
}

}
