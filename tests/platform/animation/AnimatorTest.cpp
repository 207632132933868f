/*
 * Loads small scenes from JSON text, drives their animators by flags, triggers and a wired button,
 * and steps frames to check which state plays and what it has written. The fixture's door serves
 * the first two tests; the later ones load scenes of their own.
 */
#include "platform/animation/Animator.h"

#include "platform/ui/controls/Button.h"
#include "support/RuntimeTest.h"
#include "support/Scaling.h"

#include <fmt/format.h>

namespace orvanta {
namespace {

using platform::Animator;

class Animators : public RuntimeTest {
protected:
    Animators() {
        // The door is placed at x 9, which neither state writes, so an x of 0 or 4 must come from
        // a track.
        Load(R"([{"name": "Door", "position": [9, 0, 0], "children": [{"name": "Light"}],
            "components": {"Animator": {"States": [
                {"Name": "Shut", "When": "!Open", "Blend": 1, "Tracks": [
                    {"Property": "LocalPosition", "Value": [0, 0, 0]},
                    {"To": "Light", "Property": "Active", "Keys": [[0, true], [1, false]]}]},
                {"Name": "Open", "When": "Open", "Blend": 1, "Tracks": [
                    {"Property": "LocalPosition", "Value": [4, 0, 0]},
                    {"To": "Light", "Property": "Active", "Value": true}]},
                {"Name": "Knock", "On": "knock", "Then": "Shut",
                 "Floats": [{"Parameter": "Noise", "Curve": "linear"}]}]}}}])");
    }
};

TEST_F(Animators, StartAtRestAndBlendWhenAFlagChanges) {
    // A copy, which has to move its own parts.
    platform::SceneObject& door = *platform::Instantiate(Find("Door"));
    const platform::SceneObject& light = door.GetTransform().Find("Light")->Owner();
    Step();
    // Shut applies its end at once: no blend from 9, and the light already has the value of its
    // last key, false.
    EXPECT_EQ(door.GetTransform().LocalPosition().x, 0);
    EXPECT_FALSE(light.Active());

    door.GetComponent<Animator>()->SetBool("Open", true);
    Run(0.5f);
    // Half of a blend of 1 from 0 to 4 gives 2. A flag such as Active has no halfway value and has
    // switched already.
    EXPECT_NEAR(door.GetTransform().LocalPosition().x, 2, 1e-3f);
    EXPECT_TRUE(light.Active());
    Run(1);
    // The blend is over by now, so the value is exact and needs no tolerance.
    EXPECT_EQ(door.GetTransform().LocalPosition().x, 4);
    // The tracks of the copy must not write to the door it was copied from.
    EXPECT_EQ(Find("Door").GetTransform().LocalPosition().x, 0);
}

TEST_F(Animators, ATriggerPlaysItsStateOnce) {
    Animator& animator = Get<Animator>("Door");
    animator.SetTrigger("knock");
    Run(0.25f);
    EXPECT_NEAR(animator.GetFloat("Noise"), 0.25f, 1e-3f);
    // With the 0.25 before, this runs past the end of Knock, whose Then leads back to Shut.
    Run(1);
    EXPECT_EQ(animator.StateName(), "Shut");
}

// Wiring may give an animator a new list of states while it plays one of the old list.
TEST_F(Animators, AnAnimatorGivenNewStatesWhilePlayingStartsAfreshFromThem) {
    const struct {
        const char* states;
        const char* playing;
    } cases[] = {
        {"[]", ""},
        {R"([{"Name": "Ajar", "Loop": true, "Floats": [{"Parameter": "Noise"}]}])", "Ajar"},
    };
    for (const auto& [states, playing] : cases) {
        SCOPED_TRACE(states);
        // Doubled braces are literal ones to fmt; the single pair takes the new list, which a
        // click hands to the animator on the same object.
        Load(fmt::format(
            R"([{{"name": "Door", "rect": {{}}, "components": {{"Animator": {{"States": [
                {{"Name": "Knock", "Loop": true, "Floats": [{{"Parameter": "Noise", "Curve": "linear"}}]}}]}},
            "Button": {{"Clicked": [{{"to": ".", "call": "States", "with": {}}}]}}}}}}])",
            states));
        // Knock has to be playing when the click replaces the list it belongs to.
        Run(0.25f);
        Get<platform::Button>("Door").Clicked().Raise();
        Run(0.5f);
        EXPECT_EQ(Get<Animator>("Door").StateName(), playing);
    }
}

// Each frame asks, for each state, whether its flag is set.
TEST_F(Animators, AFrameGrowsLinearlyWithTheStatesAndTheFlags) {
    const double growth = GrowthOverFourfold(1000, [&](int count) {
        std::string states;
        std::string flags;
        for (int index = 0; index < count; ++index) {
            // State i waits for flag i + count while only flags 0 to count - 1 are listed, so no
            // state can be entered and every one stays a candidate in each frame.
            states += fmt::format(R"({}{{"Name": "S{}", "When": "F{}"}})", index == 0 ? "" : ",",
                                  index, index + count);
            flags += fmt::format(R"({}"F{}")", index == 0 ? "" : ",", index);
        }
        Load(fmt::format(R"([{{"name": "Door", "components": {{"Animator": {{"States": [{}],
            "Flags": [{}]}}}}}}])",
                         states, flags));
        // The first frame is taken here, outside the returned function, which holds just the three
        // frames after it.
        Step();
        return [this] { Step(3); };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
    // The one state whose flag is set is entered, at the next frame as at the first.
    Get<Animator>("Door").SetBool("F7999", true);
    // With 4000 states the last one, S3999, waits for F7999. This needs the larger scene to be the
    // one still loaded.
    Step();
    EXPECT_EQ(Get<Animator>("Door").StateName(), "S3999");
}

}
}
