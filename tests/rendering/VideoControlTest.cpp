/*
 * Drives the video controls and the older full-screen player with a short generated clip and
 * checks the states, times, events and log lines that result. Most work ends some frames later, so
 * the tests wait with RunUntil for a condition and then look at the state, while recorders
 * attached beforehand count the events raised meanwhile. Switching an object off is checked
 * without a frame in between, as its effect must be immediate. Errors that a test provokes are
 * taken out of the log and compared.
 */
#include "platform/base/Folders.h"
#include "platform/ui/text/Text.h"
#include "platform/video/FullScreenMovie.h"
#include "platform/video/VideoPlayer.h"
#include "platform/window/Screen.h"
#include "rendering/RenderingTypes.h"
#include "rendering/video/UIVideoPlayer.h"
#include "rendering/video/UIVideoPlayerControl.h"
#include "rendering/video/VideoArchive.h"
#include "rendering/video/VideoEventWrappers.h"
#include "rendering/visibility/ObjectVisibility2.h"
#include "support/Operated.h"
#include "support/RenderTest.h"
#include "support/TestVideo.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Every test gets its own clip in the home folder of the fixture, which a test may overwrite with
// damaged data.
class VideoControlTest : public Operated<RenderTest> {
protected:
    VideoControlTest() : Operated(RegisterRenderingTypes) {
        // The size of a window, where the controls have room.
        platform::Screen::SetResolution(1280, 720);
        // The clip lasts two seconds, on which the later figures rest: a duration of "0:02" and a
        // middle at 1.
        platform::WriteFileAtomically(clip, test::MakeVideo(20));
    }

    // The settings go between the braces of the component, so an empty string means its defaults.
    // The control sits on the root of the player template, together with the buttons and labels
    // that the tests tap and read.
    VideoPlayerControl& LoadPlayer(const std::string& settings) {
        LoadUi(R"({"name": "Video", "template": "templates/video/player",
                   "components": {"VideoPlayerControl": {)" +
               settings + "}}}");
        return Ui<VideoPlayerControl>("Video");
    }

    const std::string clip = home.Path() / "clip.avi";
};

// Follows one clip from loading through play, pause and seeking, by way of the same buttons and
// bar that a user touches.
TEST_F(VideoControlTest, IsPlayedPausedAndWoundByItsControls) {
    VideoPlayerControl& control = LoadPlayer("");
    Recorder again(control.UrlAlreadySet());
    control.SetURL(clip);
    // The same address a second time is reported through UrlAlreadySet, which must therefore be
    // raised exactly once.
    control.SetURL(clip);
    ASSERT_TRUE(RunUntil([&] { return control.IsReady(); }));
    EXPECT_EQ(again.Count(), 1);
    EXPECT_EQ(control.State(), VideoPlayerState::Stop);
    EXPECT_EQ(Ui<platform::Text>("Duration").Content(), "0:02");

    Tap("btnPlayPause");
    EXPECT_EQ(control.State(), VideoPlayerState::Play);
    // While the video plays, the button shows the symbol for what a tap would do next.
    EXPECT_TRUE(Find("Ui/**/Pause").Active());
    Tap("btnPlayPause");
    EXPECT_EQ(control.State(), VideoPlayerState::Pause);

    // A tap on the bar seeks in proportion to its place: just right of the middle gives about half
    // of the two seconds.
    TapAt(Area("Position").Center() + Vector2(10, 0));
    EXPECT_NEAR(control.Time(), 1, 0.05f);
    EXPECT_EQ(Ui<platform::Text>("Time").Content(), "0:01");
    KeepPicture("video");

    // Wired steps of any size end at the video's ends.
    control.SeekFrameRelative(std::numeric_limits<std::int64_t>::max());
    EXPECT_NEAR(control.Time(), 2, 0.05f);
    control.SeekFrameRelative(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(control.Time(), 0);
}

// Switching the object off pauses at once, and switching it on again does not resume; only a call
// to Play does, after which time must really advance.
TEST_F(VideoControlTest, APlayingVideoIsPausedWhenItsObjectIsSwitchedOffAndPlaysAgainWhenAsked) {
    VideoPlayerControl& control = LoadPlayer("");
    control.SetURL(clip);
    ASSERT_TRUE(RunUntil([&] { return control.IsReady(); }));
    control.Play();
    Step(2);
    // Attached once the video plays, so that the first state recorded is the pause caused by the
    // switching off.
    Recorder states(control.StateChange());
    control.Owner().SetActive(false);
    EXPECT_EQ(control.State(), VideoPlayerState::Pause);
    control.Owner().SetActive(true);
    Step(2);
    EXPECT_EQ(control.State(), VideoPlayerState::Pause);
    control.Play();
    EXPECT_TRUE(RunUntil([&] { return control.Time() > 0.5f; }));
    EXPECT_EQ(control.State(), VideoPlayerState::Play);
    ASSERT_FALSE(states.values.empty());
    EXPECT_EQ(states.values.front(), VideoPlayerState::Pause);
}

// After the end of the clip "Pause" stays at 2 seconds, "Stop" goes back to 0 and stands there,
// and "Repeat" is playing again from 0.
TEST_F(VideoControlTest, DoesAtTheEndWhatItsLoopSettingSays) {
    using enum VideoPlayerState;
    for (const auto& [loop, state, time] :
         {std::tuple{"Pause", Pause, 2.0f}, {"Stop", Stop, 0.0f}, {"Repeat", Play, 0.0f}}) {
        VideoPlayerControl& control =
            LoadPlayer(fmt::format(R"("_loop": "{}", "_bAutoPlayAfterLoad": true)", loop));
        Recorder ended(control.LoopPointReached());
        control.SetURL(clip);
        ASSERT_TRUE(RunUntil([&] { return ended.Count() == 1; })) << loop;
        // Two frames let the setting take effect, and are few enough for a repeated clip to be
        // still within 0.05 of its start.
        Step(2);
        EXPECT_EQ(control.State(), state) << loop;
        EXPECT_NEAR(control.Time(), time, 0.05f) << loop;
    }
}

// A missing file is refused by the check before loading and leaves the URL empty. A damaged one
// passes that check, as it exists, and fails later through ErrorReceived.
TEST_F(VideoControlTest, SaysSoWhenAFileIsMissingOrDamaged) {
    VideoPlayerControl& control = LoadPlayer(R"("_localFileExistsCheck": true)");
    control.SetURL("file:///absent.mp4");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("File not found: file:///absent.mp4")));
    EXPECT_EQ(control.URL(), "");

    Recorder failed(control.ErrorReceived());
    // Begins as an AVI file does but holds no valid data, so the failure comes from reading the
    // contents.
    platform::WriteFileAtomically(clip, "RIFF nonsense");
    // The scheme is accepted in capitals too.
    control.SetURL("FILE://" + clip);
    ASSERT_TRUE(RunUntil([&] { return failed.Count() == 1; }));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_FALSE(control.IsReady());
    EXPECT_TRUE(Find("Ui/**/Failure").Active());
}

// Each state change plays again, and each play of the missing file fails a frame later: the
// error that comes each frame is written once, and then its count now and then.
TEST_F(VideoControlTest, AnErrorThatComesEachFrameIsWrittenOnceWithItsCount) {
    // The wired "Play" closes the circle: a failure changes the state, the change plays, and that
    // play fails again.
    Load(R"([{"name": "Video", "components": {"VideoPlayer": {}}},
        {"name": "Control", "components": {"VideoPlayerControl": {"_videoPlayer": "/Video",
            "_onStateChange": [{"call": "Play"}]}}}])");
    auto& control = Get<VideoPlayerControl>("Control");
    control.SetURL(home.Path() / "absent.avi");
    control.Play();
    ASSERT_TRUE(RunUntil([&] { return log.Count("(10 times so far)") > 0; }));
    // Thirty more frames bring the count to about forty, short of the hundred at which the next
    // line would be due, so two lines remain.
    Step(30);
    const std::string error = fmt::format(
        "[VideoPlayer] Cannot open the video: No such file or "
        "directory ({})",
        (home.Path() / "absent.avi").string());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(error, error + " (10 times so far)"));
}

// The control goes while its player lives on. A listener left behind would be called for a
// component that no longer exists.
TEST_F(VideoControlTest, LeavesNothingOnItsPlayerWhenRemoved) {
    VideoPlayerControl& control = LoadPlayer("");
    platform::VideoPlayer& player = *control.VideoPlayer();
    // Shows that the control did listen, since otherwise the empty lists below would prove
    // nothing.
    ASSERT_FALSE(player.PrepareCompleted().CodeListeners().empty());
    platform::DestroyNow(&control);
    const platform::EventBase* events[] = {&player.PrepareCompleted(), &player.SeekCompleted(),
                                           &player.Started(), &player.ErrorReceived(),
                                           &player.LoopPointReached()};
    for (const platform::EventBase* event : events) {
        EXPECT_TRUE(event->CodeListeners().empty());
    }
}

// 3725.5 seconds are 1 hour, 2 minutes, 5 seconds and 500 milliseconds, the four arguments of the
// format. An empty format and one that names an argument beyond them give no text, with one error
// between them. The time stamp has no hours, so 3725 becomes 62:05, and a negative time becomes
// dashes.
TEST_F(VideoControlTest, WritesTimes) {
    EXPECT_EQ(UIVideoPlayerControl::FormatTime(3725.5f, "{0:D2}:{1:D2}:{2:D2}.{3}"),
              "01:02:05.500");
    EXPECT_EQ(UIVideoPlayerControl::FormatTime(1, ""), std::nullopt);
    EXPECT_EQ(UIVideoPlayerControl::FormatTime(1, "{7}"), std::nullopt);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(UIVideoPlayer::MakeTimeStamp(3725), "62:05");
    EXPECT_EQ(UIVideoPlayer::MakeTimeStamp(-1), "--:--");
}

// The older player shows the movie on an object of its own, which removes itself when the clip is
// over; movie is a Ref, so it turns null at that moment and ends the wait.
TEST_F(VideoControlTest, TheOlderPlayerShowsAPackagedMovieOverEverythingUntilItEnds) {
    using enum Videoplayer::EMovieState;
    const std::string packaged = std::filesystem::relative(clip, platform::Folders::Assets());
    // Called through this because the using enum above brings in an enumerator named Load, which
    // hides the method.
    this->Load(R"([{"name": "Player", "components": {"Videoplayer": {}, "VideoArchive": {
        "_videoPlayer": ".", "_videoPlayerItems": [{"_sID": "a", "_sMovieStreamingAssetName": ")" +
               packaged + R"("}]}}}])");
    std::vector<Videoplayer::EMovieState> states;
    Get<Videoplayer>("Player").OnMovieStateChanged().Add(
        nullptr, [&](platform::Object*, auto state) { states.push_back(state); });

    // An unknown ID must start nothing: the states below contain a single Load, which belongs to
    // PlayNext.
    Get<VideoArchive>("Player").Play("unknown", true);
    Get<VideoArchive>("Player").PlayNext(true);
    const Ref<platform::FullScreenMovie> movie =
        platform::FindComponent<platform::FullScreenMovie>();
    ASSERT_TRUE(movie);
    Recorder ended(movie->Owner().GetComponent<platform::VideoPlayer>()->LoopPointReached());
    EXPECT_TRUE(RunUntil([&] { return !movie; }));
    EXPECT_EQ(ended.Count(), 1);
    EXPECT_THAT(states, ElementsAre(Load, Play, End, Stop, End));
}

// The movie is cut short, so Stop comes directly after Play, without the End that a clip played to
// its end reports first. Both Stop and End arrive during the switching off, before another frame
// runs.
TEST_F(VideoControlTest, TheOlderPlayerSwitchedOffWhileAMovieShowsStillReportsItsEnd) {
    using enum Videoplayer::EMovieState;
    const std::string packaged = std::filesystem::relative(clip, platform::Folders::Assets());
    this->Load(R"([{"name": "Player", "components": {"Videoplayer": {}}}])");
    auto& player = Get<Videoplayer>("Player");
    std::vector<Videoplayer::EMovieState> states;
    player.OnMovieStateChanged().Add(
        nullptr, [&](platform::Object*, auto state) { states.push_back(state); });
    player.SetVideoMobile(packaged, true);
    Find("Player").SetActive(false);
    EXPECT_THAT(states, ElementsAre(Load, Play, Stop, End));
    Find("Player").SetActive(true);
    EXPECT_TRUE(RunUntil([] { return !platform::FindComponent<platform::FullScreenMovie>(); }));
}

// With no room left under the bound on living objects, the movie's object cannot be made: the call
// must end with one error and leave no half-built movie.
TEST_F(VideoControlTest, AFullScreenMovieThatTheObjectBoundsRefuseIsNotShown) {
    FillObjectsUpTo(0);
    platform::FullScreenMovie::Play(clip);
    Step();
    EXPECT_EQ(platform::FindComponent<platform::FullScreenMovie>(), nullptr);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("as it would make more than 100000 objects alive")));
}

// Each wired event switches off the object named after its state, so after HandleState exactly
// that object is inactive. Unset has no event and leaves all three active. Loading anew in each
// round switches them on again.
TEST_F(VideoControlTest, EachStateRaisesItsOwnEvent) {
    using enum VideoPlayerState;
    for (const VideoPlayerState state : {Unset, Stop, Pause, Play}) {
        Load(R"([{"each": [{"name": "Stop"}, {"name": "Pause"}, {"name": "Play"}], "name": "$name"},
            {"name": "Split", "components": {"VideoPlayerStateArgumentEventWrapper": {
                "_onStop": [{"to": "Stop", "call": "SetActive", "with": false}],
                "_onPause": [{"to": "Pause", "call": "SetActive", "with": false}],
                "_onPlay": [{"to": "Play", "call": "SetActive", "with": false}]}}}])");
        Get<VideoPlayerStateArgumentEventWrapper>("Split").HandleState(state);
        for (const VideoPlayerState listener : {Stop, Pause, Play}) {
            EXPECT_EQ(Find(EnumName(listener)).Active(), listener != state);
        }
    }
}

// The player has no video, so dividing a frame count by a frame rate could give 0 / 0, which is
// not a number. The duration is passed on to Alpha, where it must arrive as a plain 0.
TEST_F(VideoControlTest, AVideoWithoutAFrameRateStillHasADuration) {
    Load(R"([{"name": "Video", "components": {"VideoPlayer": {}, "ObjectVisibility2": {},
        "VideoPlayerArgumentEventWrapper": {"_onDurationChanged": [{"call": "Alpha"}]}}}])");
    Get<VideoPlayerArgumentEventWrapper>("Video").HandleVideoPlayer(
        &Get<platform::VideoPlayer>("Video"));
    EXPECT_EQ(Get<ObjectVisibility2>("Video").Alpha(), 0);
}

}
}
