/*
 * Checks that transitions end on the right value and that settings they cannot use are refused.
 * The lerp helpers and a Bezier path are called directly, while property transitions write into a
 * reflected object looked up by type and field name, so the fixture registers that type first.
 * Play steps the runtime one frame and then advances the transition by the same seconds.
 */
#include "core/transition/InterpolationHelpers.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeRegistry.h"
#include "support/RuntimeTest.h"

namespace orvanta {
namespace {

using enum InterpolationValueType;
using Make = PropertyInterpolationHelper;

struct Dial : platform::Object {
    // The spring test starts here and aims at 10, so its short way is 20 degrees up through the
    // wrap.
    float angle = 350;
    Vector3 place{0.1f};

    static void Describe(platform::TypeBuilder<Dial>& type) {
        type.Field("Angle", &Dial::angle).Field("Place", &Dial::place);
    }
};

class Transitions : public RuntimeTest {
protected:
    Transitions() { platform::TypeRegistry::Instance().Add<Dial>(); }

    void Play(ValueInterpolation& transition, int frames, float seconds) {
        for (int i = 0; i < frames; ++i) {
            Step(1, seconds);
            transition.Advance(seconds);
        }
    }

    Dial dial;
};

TEST_F(Transitions, LerpsDifferInWhatTheyDoBeyondTheEnds) {
    struct Case {
        BoxedValue from, to;
        InterpolationValueType type;
        float fraction;
        BoxedValue result;
    };
    // Default stops a float at its end but lets a vector run on: 1.5 gives 10 and 15. Angle takes
    // the short way and leaves the result unwrapped: 10 to 350 is a turn of -20, which ends at
    // -10.
    const Case cases[] = {{0.0f, 10.0f, Default, 1.5f, 10.0f},
                          {Vector2(), Vector2(10, 0), Default, 1.5f, Vector2(15, 0)},
                          {Vector2(), Vector2(10, 0), Clamped, 1.5f, Vector2(10, 0)},
                          {170.0f, -170.0f, Angle, 0.5f, 180.0f},
                          {10.0f, 350.0f, Angle, 1, -10.0f},
                          {Vector2(350, 0), Vector2(10, 90), Angle, 0.5f, Vector2(360, 45)}};
    for (const Case& c : cases) {
        EXPECT_EQ(LerpHelper::GetLerpHelper(KindOf(c.to), c.type)->Lerp(c.from, c.to, c.fraction),
                  c.result);
    }
}

TEST_F(Transitions, TheLastTimedStepWritesTheTarget) {
    const Vector3 goal(7.3f, -1.1f, 0.7f);
    // Four steps of 0.3 make 1.2, past a duration of 1, and Progress is not capped there. With no
    // duration, each of the four steps counts as an end.
    for (const auto& [duration, progress] :
         {std::pair(1.0f, 1.2f), std::pair(0.0f, platform::kInfinity)}) {
        const auto move = Make::GetLinearTimeInterpolation(&dial, "Place", duration, Vector3(0.1f),
                                                           goal, Default);
        Recorder done(move->OnTransitionDone());
        Play(*move, 4, 0.3f);
        EXPECT_EQ(dial.place, goal);
        EXPECT_FLOAT_EQ(move->Progress(), progress);
        EXPECT_EQ(done.Count(), duration > 0 ? 1 : 4);
    }
}

TEST_F(Transitions, AnAngleSpringFinishesAcrossTheWrap) {
    const auto move = Make::GetSmoothDampInterpolation(&dial, "Angle", 0.25f, 100, 10.0f, Angle);
    Play(*move, 5, kFrame);
    // Rising above 350 shows the turn goes up, not back down through 180.
    EXPECT_GT(dial.angle, 350);
    EXPECT_FALSE(move->IsDone());
    Play(*move, 120, kFrame);
    EXPECT_TRUE(move->IsDone());
    EXPECT_EQ(dial.angle, 10);
}

TEST_F(Transitions, UnusableSettingsGiveNoPropertyTransition) {
    // Refused in turn: a negative duration, floats for a vector field, a field name in the wrong
    // case, a missing curve and a Clamped spring.
    EXPECT_FALSE(Make::GetLinearTimeInterpolation(&dial, "Angle", -1, 0.0f, 1.0f, Default));
    EXPECT_FALSE(Make::GetLinearTimeInterpolation(&dial, "Place", 1, 0.0f, 1.0f, Default));
    EXPECT_FALSE(Make::GetLinearTimeInterpolation(&dial, "angle", 1, 0.0f, 1.0f, Default));
    EXPECT_FALSE(
        Make::GetLinearCurveInterpolation(&dial, "Angle", 1, std::nullopt, 0.0f, 1.0f, Default));
    EXPECT_FALSE(Make::GetSmoothDampInterpolation(&dial, "Angle", 1, 1, 1.0f, Clamped));
    // Without a property, a negative duration is accepted, but mixed value kinds are not.
    EXPECT_TRUE(NullInterpolationHelper::GetLinearTimeInterpolation(-1, 0.0f, 1.0f, Default));
    EXPECT_FALSE(NullInterpolationHelper::GetLinearTimeInterpolation(1, 0.0f, Vector2(), Default));
}

TEST_F(Transitions, ABezierPathIsPulledTowardsItsMiddlePoints) {
    InterpolationInterpolatorBezierVector3 path(std::make_shared<std::vector<Vector3>>(
        std::vector<Vector3>{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}));
    // Halfway, the weights are 1/4, 1/2 and 1/4, so y is half of 2 and the path passes below its
    // middle point.
    EXPECT_EQ(path.GetValue(0.5f, {}), BoxedValue(Vector3(1, 1, 0)));
}

}
}
