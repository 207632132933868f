/*
 * Plays one timeline over a scene built from JSON and checks what it leaves on a state, a fade, a
 * camera, a position and a video. The fixture's constructor starts the playback, so a test begins
 * with a running director and mostly just lets time pass before looking at the driven objects.
 * Skipping by touch or key has to end the same show early. The last two tests load small scenes of
 * their own, in which seconds become text through wired events.
 */
#include "content_framework/state/ValueStates.h"
#include "content_framework/timeline/TimeSpanAdaptors.h"
#include "energy/EnergyTypes.h"
#include "energy/staging/TimelineCameraOrbit.h"
#include "platform/base/Folders.h"
#include "platform/input/InputQueue.h"
#include "platform/ui/controls/InputField.h"
#include "platform/video/VideoPlayer.h"
#include "rendering/timeline/VideoPlayerUrls.h"
#include "rendering/visibility/ObjectVisibility2.h"
#include "support/RenderTest.h"

namespace orvanta {
namespace {

using platform::TimelineDirector;

// The times in this scene fix the numbers in the tests: the float clip spans 1 to 2 s, the camera
// blends over the first 2 of 4 s, the fade starts at 2 s and holds, the position runs linearly to
// x = 4 at 4 s, and the video clip spans 1 to 3 s, with its film starting at 1 s.
class Timelines : public RenderTest {
protected:
    Timelines() : RenderTest(RegisterEnergyTypes) {
        Load(R"([
          {"name": "View", "template": "templates/orbit_preset"},
          {"name": "Rig", "template": "templates/orbit_camera", "with": {"preset": "View"},
           "overrides": {"Camera": {"components": {"CameraBrain": {"Enabled": false}}}}},
          {"name": "Shot", "position": [8, 3, 0], "components": {"VirtualCamera": {"LookAt": "View", "FieldOfView": 50}}},
          {"name": "Stage", "components": {"FloatState": {}, "IntState": {}, "ObjectVisibility2": {},
                                           "VideoPlayer": {}, "VideoPlayerUrls": {}}},
          {"name": "Show", "components": {
            "TimelineCameraOrbit": {"_findMode": "FindObjectByTag", "_director": ".", "_bindingIndex": 1},
            "TimelineFastForwardHelper": {"director": "."},
            "TimelineDirector": {"Stopped": [{"call": "ReleaseCameraOrbit"}], "Timeline": {"Tracks": [
              {"type": "FloatStateTrack", "Binding": "Stage", "Clips": [
                {"Start": 1, "Duration": 1, "Asset": {"type": "FloatStateAsset", "template": {"_value": 0.5}}}]},
              {"type": "CameraTrack", "Clips": [
                {"Duration": 4, "Asset": {"type": "CameraShot", "Camera": "Shot", "Blend": 2}}]},
              {"type": "ObjectVisibility2Track", "Binding": "Stage", "Clips": [
                {"Start": 2, "HoldAfter": true, "Asset": {"type": "ObjectVisibility2Asset", "template": {"_alpha": 0.25}}}]},
              {"type": "AnimationTrack", "Properties": [
                {"To": "Stage", "Property": "LocalPosition", "Keys": [[0, [0, 0, 0]], [4, [4, 0, 0]]], "Linear": true}]},
              {"type": "TimelineClipIDTrack", "Clips": [{"Asset": {"type": "TimelineClipIDAsset", "template": {"_id": "intro"}}}]},
              {"Clips": [{"Start": 1, "Duration": 2, "Asset": {"type": "VideoPlayerAsset", "_id": "film",
                "_startTime": 1, "_videoPlayer": "Stage", "_videoPlayerUrls": "Stage"}}]}]}}}}])");
        // The key has to match the clip's _id, and it is set before Play so that the address is
        // there when the clip starts.
        Get<VideoPlayerUrls>("Stage").Set("film", SampleFilm());
        // Bound twice, so the tests also cover a repeated binding: the single ReleaseCameraOrbit
        // wired to Stopped must still hand the camera back.
        Get<TimelineCameraOrbit>("Show").BindCameraOrbit();
        Get<TimelineCameraOrbit>("Show").BindCameraOrbit();
        Director().Play();
    }

    static std::string SampleFilm() {
        return "file://" +
               (platform::Folders::Application() / "sample-content/videos/solar_day.mp4").string();
    }

    TimelineDirector& Director() { return Get<TimelineDirector>("Show"); }
    CameraOrbit& Orbit() { return Get<CameraOrbit>("Rig/Camera"); }
};

TEST_F(Timelines, DriveAStateAFadeAndTheCameraAndHandItBack) {
    // Read before the first frame, while the blend has not yet moved the camera.
    const Vector3 start = Orbit().Position();
    const Vector3 shot(8, 3, 0);
    Run(0.5f);
    // At 0.5 s the float clip, which starts at 1 s, must not have written its value yet.
    EXPECT_NE(Get<FloatState>("Stage").Value(), 0.5f);
    Run(0.5f);
    // One second is half of the two-second blend, so the camera is midway between its old place
    // and the shot.
    EXPECT_LT(glm::distance(Orbit().GetTransform().Position(), (start + shot) / 2.0f), 0.1f);
    // Now at 2.5 s: the float clip ended at 2 s but its value stays, the fade has begun, and the
    // linear keys give x = 2.5.
    Run(1.5f);
    EXPECT_EQ(Get<FloatState>("Stage").Value(), 0.5f);
    EXPECT_EQ(Get<ObjectVisibility2>("Stage").Alpha(), 0.25f);
    EXPECT_NEAR(Find("Stage").GetTransform().Position().x, 2.5f, 0.05f);
    // Tracks count from zero, so 4 is the TimelineClipIDTrack, whose clip takes its name from the
    // asset's _id.
    EXPECT_EQ(Director().Timeline()->Tracks()[4]->Clips()[0].name, "intro");

    // This reaches 4.5 s, past the end at 4 s, so Stopped has released the camera. It keeps the
    // shot's place and field of view instead of jumping back.
    Run(2);
    EXPECT_FALSE(Director().IsPlaying());
    EXPECT_EQ(Orbit().FrameUpdateMode(), CameraOrbitUpdateMode::PerFrame);
    EXPECT_LT(glm::distance(Orbit().GetTransform().Position(), shot), 1e-3f);
    EXPECT_NEAR(Orbit().FieldOfView(), 50, 1e-3f);
}

TEST_F(Timelines, AVideoFollowsItsClip) {
    auto& player = Get<platform::VideoPlayer>("Stage");
    Run(1.5f);
    // Preparing a film takes real time of unknown length. With the scale at zero the timeline
    // stays 0.5 s into the clip while the player gets ready.
    platform::Time::SetScale(0);
    ASSERT_TRUE(RunUntil([&] { return player.IsPrepared(); }));
    Step(3);
    // Prepared, it waits at the clip's start for its owner, however far the timeline has moved on.
    EXPECT_FALSE(player.IsPlaying());
    // The film stands at the clip's _startTime of 1, not at the 1.5 that the timeline's place
    // would give.
    EXPECT_NEAR(player.Time(), 1, 0.02);
    player.Play();
    platform::Time::SetScale(1);
    // One second of play takes the film from 1 to 2, though the timeline is then at 2.5 s. The
    // wait with time stopped lets the player arrive there.
    Run(1);
    platform::Time::SetScale(0);
    EXPECT_TRUE(RunUntil([&] { return std::abs(player.Time() - 2) < 0.05; })) << player.Time();
    platform::Time::SetScale(1);

    Director().Pause();
    EXPECT_FALSE(player.IsPlaying());
    // A pause keeps the film's place, unlike the end of the clip below, which rewinds it to 0.
    EXPECT_GT(player.Time(), 1.5);
    Director().Play();
    Step();
    EXPECT_TRUE(player.IsPlaying());
    // From about 2.5 s this passes the clip's end at 3 s but not the timeline's at 4 s, so it is
    // the clip that stops the player.
    Run(0.7f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0);
}

TEST_F(Timelines, ATouchSkipsToTheEnd) {
    Step();
    platform::InputQueue::TouchBegin(0, {5, 5});
    Step(2);
    EXPECT_FALSE(Director().IsPlaying());
    // The fade starts at 2 s, which playback never reached. Skipping must therefore apply the
    // timeline's final state, not merely stop it.
    EXPECT_EQ(Get<ObjectVisibility2>("Stage").Alpha(), 0.25f);
    EXPECT_LT(glm::distance(Orbit().Position(), Vector3(8, 3, 0)), 1e-3f);
}

TEST_F(Timelines, AKeySkipsToTheEndUnlessItIsTypedIntoAField) {
    using platform::InputQueue;
    using platform::KeyCode;
    // This Show stays inactive until the field is being edited, so that the click which focuses
    // the field cannot reach its helper.
    Load(R"([{"name": "Ui", "rect": {}, "components": {"Canvas": {}}, "children": [
        {"name": "Field", "rect": {"Size": [160, 120]}, "components": {"Image": {}, "InputField": {}}}]},
      {"name": "Show", "active": false, "components": {"TimelineFastForwardHelper": {"director": "."},
        "TimelineDirector": {"Timeline": {"Tracks": [{"type": "AnimationTrack", "Properties": [
          {"To": "Show", "Property": "LocalPosition", "Keys": [[0, [0, 0, 0]], [4, [4, 0, 0]]]}]}]}}}}])");
    InputQueue::MouseMove({80, 60});
    // Press and release fall in different frames, so the field sees a whole click.
    InputQueue::MouseButton(platform::kPrimaryButton, true);
    Step();
    InputQueue::MouseButton(platform::kPrimaryButton, false);
    Step();
    ASSERT_TRUE(platform::InputField::IsAnyEditing());
    Find("Show").SetActive(true);
    Get<TimelineDirector>("Show").Play();
    // Holds the key down for two frames before letting go, so a skip that reacts a frame late
    // would still show.
    const auto stroke = [&](KeyCode key) {
        InputQueue::Key(key, true);
        Step(2);
        InputQueue::Key(key, false);
        Step();
    };
    stroke(KeyCode::A);
    EXPECT_TRUE(Get<TimelineDirector>("Show").IsPlaying());
    // It ends the editing as it goes down, but is typed until it is up.
    stroke(KeyCode::Escape);
    EXPECT_TRUE(Get<TimelineDirector>("Show").IsPlaying());
    // The same key that was typed a moment ago now skips, as no field is being edited any more.
    stroke(KeyCode::A);
    EXPECT_FALSE(Get<TimelineDirector>("Show").IsPlaying());
}

TEST_F(Timelines, SecondsAreShownAsATimeOfPlay) {
    // The text ends up as the name of the Label object: the converter calls HandleTimeSpan on its
    // own object, and the wrapper passes the formatted text to Name.
    Load(R"([{"name": "Clock", "components": {
        "ToTimeSpanConverter": {"_onTimeSpan": [{"call": "HandleTimeSpan"}]},
        "TimeSpanArgumentEventWrapper": {"_onFomatedTime": [{"to": "Label", "call": "Name"}]}},
      "children": [{"name": "Label"}]}])");
    // Held by reference because the first case renames the object, after which the path
    // Clock/Label would no longer find it.
    const platform::SceneObject& label = Find("Clock/Label");
    // 3725.5 s is 1 h 2 min 5.5 s, and the fraction is dropped. 90000 s is 25 h, of which the
    // whole day is dropped. The NAN row expects the text that the row before it left, so keep the
    // order.
    const std::pair<float, std::string> cases[] = {
        {3725.5f, "01:02:05"}, {90000, "01:00:00"}, {NAN, "01:00:00"}};
    for (const auto& [seconds, text] : cases) {
        Get<ToTimeSpanConverter>("Clock").FloatSecondsToTimeSpanEvent(seconds);
        EXPECT_EQ(label.Name(), text);
    }
}

// A format that fails is reported wherever the scene gives the text's event, listeners or not.
TEST_F(Timelines, ABadTimeFormatIsReportedOnlyWhereTheTextIsAskedFor) {
    // An event that is present but empty still causes the formatting and its error. Without the
    // event nothing is formatted, so the bad format goes unnoticed.
    const std::pair<std::string, std::size_t> cases[] = {{R"(, "_onFomatedTime": [])", 1}, {"", 0}};
    for (const auto& [event, errors] : cases) {
        Load(
            R"([{"name": "Clock", "components": {"TimeSpanArgumentEventWrapper": {"_sFormat": "{4}")" +
            event + "}}}]");
        Get<TimeSpanArgumentEventWrapper>("Clock").HandleTimeSpan({1000});
        const std::vector<std::string> reported = log.TakeErrors();
        EXPECT_EQ(reported.size(), errors) << event;
        for (const std::string& error : reported) {
            EXPECT_THAT(error, testing::StartsWith(
                                   "[TimeSpanArgumentEventWrapper.HandleTimeSpan] Exception: "));
        }
    }
}

}
}
