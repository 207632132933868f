/*
 * Pins down the conventions and edge cases of the math types with worked numbers: the handedness
 * and order of rotations, rounding, damped motion, curves, and rays against planes and boxes. Most
 * tests are tables or single calls; the damping tests also carry a velocity from one call to the
 * next, which SmoothDamp reads and updates.
 */
#include "platform/math/Curve.h"
#include "platform/math/Geometry.h"
#include "platform/math/Rotation.h"
#include "platform/math/SmoothDamp.h"
#include "platform/math/Vectors.h"

#include <gtest/gtest.h>

namespace orvanta::platform {
namespace {

bool Near(Vector3 a, Vector3 b) {
    return glm::distance(a, b) < 1e-3f;
}

TEST(Rotation, IsLeftHandedWithYawAfterPitch) {
    EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * kRight, {0, 0, -1}));
    // Pitch first tips forward down to (0, -sin 30, cos 30), then yaw swings it onto +x. The other
    // order would give another vector.
    EXPECT_TRUE(Near(FromEuler({30, 90, 0}) * kForward, {0.866f, -0.5f, 0}));
    // The odd 30.0007 comes from 0.866 being slightly less than cos 30.
    EXPECT_TRUE(Near(ToEuler(LookRotation({0.866f, -0.5f, 0})), {30.0007f, 90, 0}));
    // Looking straight up is parallel to the usual up vector, and opposite vectors have no single
    // axis between them, so both need a case of their own.
    EXPECT_TRUE(Near(LookRotation(kUp) * kForward, kUp));
    EXPECT_TRUE(Near(FromToRotation(kRight, -kRight) * kRight, -kRight));
}

TEST(Rotation, EulerAnglesReadBackWithinOneTurn) {
    // Angles read back from 0 up to 360, so -10 becomes 350 and 360 becomes 0. At a pitch of 90,
    // yaw and roll turn about the same axis, and the turn reads back as yaw alone.
    const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                                 {{-10, -20, -30}, {350, 340, 330}},
                                                 {{0, 360, 0}, {0, 0, 0}},
                                                 {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [written, read] : cases) {
        EXPECT_TRUE(Near(ToEuler(FromEuler(written)), read)) << written.x << " " << written.y;
    }
}

TEST(Scalar, RoundsHalvesToEvenAndSaturates) {
    const std::pair<float, int> cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {kLargestFloat, kLargestInt}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
}

TEST(SmoothDamp, ArrivesWithoutOvershootAtAnyFrameRate) {
    // The coarse step of 0.2 is nearly the whole smooth time of 0.25, where a plain integration
    // would tend to overshoot.
    for (float step : {1.0f / 5, 1.0f / 240}) {
        float value = 100.0f;
        float velocity = 0.0f;
        for (float time = 0.0f; time < 12.0f; time += step) {
            const float next = SmoothDamp(value, 300.0f, velocity, 0.25f, 50.0f, step);
            ASSERT_GE(next, value);
            ASSERT_LE(next, 300.0f);
            // The speed limit of 50 holds per step, with one percent for rounding.
            ASSERT_LE(next - value, 50.0f * step * 1.01f);
            value = next;
        }
        EXPECT_EQ(value, 300.0f);
    }
}

TEST(SmoothDamp, DecaysByTheCubicApproximation) {
    // Over a step of x = 2 dt / smoothTime = 1 the decay is 1 / 2.715, where exp(-1) would give
    // 0.2642 and 0.7358.
    float velocity = 0.0f;
    // From rest, the gap left is (1 + x) times the decay, 2 / 2.715 = 0.7366, so the value reaches
    // 0.2634. The tolerance is fine enough to tell this from exp.
    EXPECT_NEAR(SmoothDamp(0.0f, 1.0f, velocity, 1.0f, kInfinity, 0.5f), 1 - 2 / 2.715f, 1e-6f);
    EXPECT_NEAR(velocity, 2 / 2.715f, 1e-6f);
    Vector3 speed(0.0f);
    EXPECT_NEAR(SmoothDamp(Vector3(0.0f), kUp, speed, 1.0f, kInfinity, 0.5f).y, 1 - 2 / 2.715f,
                1e-6f);
}

TEST(SmoothDamp, SurvivesAZeroStepOrSmoothTime) {
    float velocity = 0.0f;
    EXPECT_EQ(SmoothDamp(1.0f, 2.0f, velocity, 0.3f, kInfinity, 0.0f), 1.0f);
    EXPECT_NEAR(SmoothDamp(1.0f, 2.0f, velocity, 0.0f, kInfinity, 0.016f), 2.0f, 1e-4f);
    // The short way from 350 to 10 is 20 degrees up through 360, not 340 down.
    EXPECT_GT(SmoothDampAngle(350.0f, 10.0f, velocity, 0.3f, kInfinity, 0.1f), 350.0f);
}

TEST(Curve, IsExactAtKeysAndConstantOutside) {
    // The keys are given out of order on purpose. A second key at time 2 is refused and the old
    // value 10 stays.
    Curve curve{{2, 10}, {0, 4}};
    EXPECT_FALSE(curve.AddKey(2, 99));
    // Between keys the curve eases: a quarter of the way, 3/16 - 2/64 = 0.15625 of the rise of 6
    // is 0.9375, hence 4.9375. Linear gives 5.5 there.
    const std::pair<float, float> cases[] = {{-1, 4}, {0, 4},  {0.5f, 4.9375f},
                                             {1, 7},  {2, 10}, {9, 10}};
    for (const auto& [time, value] : cases) {
        EXPECT_EQ(curve.Evaluate(time), value) << time;
    }
    EXPECT_FLOAT_EQ(Curve::Linear(0, 4, 2, 10).Evaluate(0.5f), 5.5f);
    EXPECT_EQ(Curve().Evaluate(1), 0.0f);
}

TEST(Geometry, RaysMeetPlanesAndBoxesOnlyAhead) {
    const Ray down{{0, 5, 0}, -kUp};
    EXPECT_EQ(Plane::Through({3, 1, 3}, kUp).Raycast(down), 4.0f);
    // This plane lies behind the ray's start, and the next one runs parallel to it.
    EXPECT_FALSE(Plane::Through({0, 6, 0}, kUp).Raycast(down));
    EXPECT_FALSE(Plane::Through({1, 0, 0}, kRight).Raycast(down));
    // The second argument is the full size: the top is at 1, four below the start.
    EXPECT_EQ(Bounds::FromCenter({0, 0, 0}, {2, 2, 2}).Raycast(down), 4.0f);
    EXPECT_FALSE(Bounds::FromCenter({3, 0, 0}, {2, 2, 2}).Raycast(down));
}

}
}
