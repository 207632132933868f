/*
 * Checks the sun's angles from a loaded scene down to the light they turn, then the handling of
 * impossible dates and the plain date and site conversions. A Recorder is attached before the
 * setter runs, since the tests read the latest report with values.back().
 */
#include "energy/sun/SolarAngles.h"

#include "energy/EnergyTest.h"
#include "energy/sun/EartCoordinates.h"
#include "energy/sun/SolarAnglesHelper.h"
#include "energy/sun/SolarAnglesInit.h"

namespace orvanta {
namespace {

using Sun = EnergyTest;

TEST_F(Sun, TheDefaultSiteHasItsKnownAnglesAndTheLightShinesFromThere) {
    Load(R"([{"name": "Sun", "components": {
        "SolarAngles": {"_onSolarAnglesChanged": [{"call": "HandleSolarAnglesChanged"}]},
        "SolarAnglesInit": {"_solarAngles": "."}, "SunSystem": {"_transform": "."}}}])");
    SolarAngles& sun = Get<SolarAngles>("Sun");
    Recorder angles(sun.OnSolarAnglesChanged());
    Get<SolarAnglesInit>("Sun").SetValues();
    EXPECT_FLOAT_EQ(angles.values.back().Azimut(), 192.68f);
    EXPECT_FLOAT_EQ(angles.values.back().Elevation(), 43.19f);

    // In the morning the light goes down and towards the west.
    sun.SetTime(7, 0);
    EXPECT_LT(sun.GetTransform().Forward().x, -0.9f);
    EXPECT_LT(sun.GetTransform().Forward().y, 0);
}

TEST_F(Sun, DatesAreClampedAndAYearOutOfRangeGivesNoAngles) {
    SolarAngles& sun = Add<SolarAngles>();
    Recorder angles(sun.OnSolarAnglesChanged());
    // Hour 24 is stored as 23, but the report made by this call carries elevation 0 and errors are
    // logged.
    sun.SetHour(24);
    EXPECT_EQ(sun.Hour(), 23);
    EXPECT_EQ(angles.values.back().Elevation(), 0);
    const std::vector<std::string> errors = log.TakeErrors();
    EXPECT_THAT(errors, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(errors, testing::Each(testing::AllOf(testing::HasSubstr("is not a date and time"),
                                                     testing::HasSubstr("(SolarAngles)"))));

    // 2017 is no leap year, so day 31 becomes 28. The hour is still 23 from above, which gives a
    // real elevation below the horizon.
    sun.SetDate(2017, 2, 31);
    EXPECT_EQ(sun.Day(), 28);
    EXPECT_LT(angles.values.back().Elevation(), 0);
}

TEST(SolarAnglesHelper, JulianDatesAndSitesConvertBothWays) {
    EXPECT_EQ(SolarAnglesHelper::getJD(2000, 1, 1), 2451544.5f);
    // 31 + 29 + 1 = 61, as 2024 is a leap year.
    EXPECT_EQ(SolarAnglesHelper::calcDoyFromJD(SolarAnglesHelper::getJD(2024, 3, 1)), 61);

    const EartCoordinates site({50, 30, 45}, {-13, 30, 0});
    EXPECT_FLOAT_EQ(site.Latitude(), 50.5125f);
    EXPECT_NEAR(site.LatitudeSeconds(), 45, 0.01f);
    // Minutes are added to the signed degrees: -13 + 30/60 = -12.5, not -13.5.
    EXPECT_EQ(site.Longitude(), -12.5f);
}

}
}
