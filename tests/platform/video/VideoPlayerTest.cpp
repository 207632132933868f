/*
 * Plays small generated videos through VideoPlayer and checks its events, clock, texture, sound
 * and errors. The player prepares over several frames, so tests start something and then call
 * RunUntil with the condition they wait for. The generated pictures carry their own number as a
 * colour, which lets a test tell from a pixel which one is shown. LoudspeakerTest extends the
 * fixture to record what reaches the audio device and has to keep to real time for that.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/reflect/Wiring.h"
#include "platform/render/texture/Texture2D.h"
#include "platform/services/Strings.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeTest.h"
#include "support/TestVideo.h"

#include <fstream>
#include <thread>

namespace orvanta::platform {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class VideoPlayerTest : public RuntimeTest {
protected:
    // Returns the path so that a call can go straight into SetUrl. Files with the default name
    // replace one another.
    std::string Write(std::string_view bytes, const std::string& name = "clip.avi") {
        WriteFileAtomically(home.Path() / name, bytes);
        return home.Path() / name;
    }

    void Open(const std::string& url) {
        player.SetUrl(url);
        player.Prepare();
        ASSERT_TRUE(RunUntil([&] { return player.IsPrepared(); }));
    }

    // Needs a picture on show: after a failure GetTexture gives null, and this would dereference
    // it.
    const Texture2D& Shown() const { return *static_cast<Texture2D*>(player.GetTexture()); }
    // Picture n has a red of 10 * n out of 255. Rounding absorbs errors of less than 5 from the
    // compression.
    int ShownNumber() const { return std::lround(Shown().Pixel(0, 3).r * 255 / 10); }

    VideoPlayer& player = Add<VideoPlayer>();
};

TEST_F(VideoPlayerTest, PlaysUprightToItsLastPictureAndStops) {
    Recorder started(player.Started());
    Recorder ended(player.LoopPointReached());
    // The scheme is in capitals to show that its case does not matter.
    player.SetUrl("FILE://" + Write(test::MakeVideo(20)));
    player.Play();
    // Play counts as playing at once, although the video still has to be prepared.
    EXPECT_TRUE(player.IsPlaying());

    ASSERT_TRUE(RunUntil([&] { return !player.IsPlaying(); }));
    EXPECT_EQ(started.Count(), 1);
    EXPECT_EQ(ended.Count(), 1);
    EXPECT_EQ(player.Info().frameCount, 20u);
    // Twenty pictures at ten a second end at 2 seconds, with the last one, number 19, still
    // showing.
    EXPECT_DOUBLE_EQ(player.Time(), 2);
    EXPECT_EQ(ShownNumber(), 19);
    // The blue marker at {0, 0} would be elsewhere if the picture were upside down.
    EXPECT_EQ(Shown().Pixel(0, 0), (Color{0, 0, 1, 1}));

    // At the end, playing again starts from the beginning.
    player.Play();
    EXPECT_EQ(player.Time(), 0);
}

TEST_F(VideoPlayerTest, APreparationThatASwitchOffEndsIsReportedAndTheNextOneWorks) {
    Recorder prepared(player.PrepareCompleted());
    player.SetUrl(Write(test::MakeVideo(20)));
    player.Prepare();
    player.Owner().SetActive(false);
    // The event reports that the preparation has ended, not that it succeeded: it fires although
    // IsPrepared is false, so a waiting listener is not left hanging.
    EXPECT_EQ(prepared.Count(), 1);
    EXPECT_FALSE(player.IsPrepared());

    player.Owner().SetActive(true);
    player.Prepare();
    ASSERT_TRUE(RunUntil([&] { return player.IsPrepared(); }));
    EXPECT_EQ(prepared.Count(), 2);
}

TEST_F(VideoPlayerTest, SeeksWhilePausedAndKeepsWithinTheVideo) {
    Open(Write(test::MakeVideo(20)));
    // At ten pictures a second 1.25 falls into picture 12, which shows from 1.2 to 1.3. Times
    // outside the video clamp to its first or last picture.
    for (const auto& [time, number] : {std::pair{1.25, 12}, {0.3, 3}, {99.0, 19}, {-1.0, 0}}) {
        Recorder sought(player.SeekCompleted());
        player.SetTime(time);
        ASSERT_TRUE(RunUntil([&] { return sought.Count() == 1; })) << time;
        // Running on for two pictures' time shows that the paused player stays where it was put.
        Run(0.2f);
        EXPECT_EQ(ShownNumber(), number);
        EXPECT_EQ(player.Frame(), number);
    }
}

TEST_F(VideoPlayerTest, LoopsAVideoFromTheWeb) {
    const test::LoopbackServer server([](const auto&, httplib::Response& response) {
        response.set_content(test::MakeVideo(3), "video/x-msvideo");
    });
    Recorder ended(player.LoopPointReached());
    player.SetLooping(true);
    player.SetUrl(server.Url("/clip.avi"));
    player.Play();
    // Three ends in a row with the player still playing show that it starts over by itself.
    EXPECT_TRUE(RunUntil([&] { return ended.Count() == 3; }));
    EXPECT_TRUE(player.IsPlaying());
    player.SetUrl("");
}

TEST_F(VideoPlayerTest, DecodesItsSoundToStereo) {
    const std::atomic<bool> cancelled = false;
    MediaTrack track(Write(test::MakeVideo(10)), MediaTrack::Kind::Sound, cancelled);
    double seconds = 0;
    // The track is read directly, without a player. Ten pictures last one second, and the chunks
    // have to add up to that.
    while (const std::optional<SoundChunk> chunk = track.ReadSound()) {
        seconds += chunk->Duration();
        EXPECT_NEAR(chunk->samples.back(), test::kVideoToneLevel, 0.01f);
    }
    EXPECT_NEAR(seconds, 1, 0.01);
}

/// SDL's disk driver in place of a loudspeaker: it writes what it plays to a file, in real time.
class LoudspeakerTest : public VideoPlayerTest {
protected:
    LoudspeakerTest() {
        // SDL reads these variables when its audio starts, so they have to be set before a test
        // plays anything. The member file is ready here, as members are initialised before the
        // constructor's body.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }

    ~LoudspeakerTest() override {
        // The environment belongs to the whole process, so later tests would otherwise write to
        // the file too.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    /// The samples played so far, from the one at `from`.
    std::vector<float> Heard(std::size_t from = 0) const {
        std::ifstream in(file, std::ios::binary);
        // The offset counts samples and the file bytes, hence the factor. A sample that is only
        // partly written fails the read and is left out.
        in.seekg(static_cast<std::streamoff>(from * sizeof(float)));
        std::vector<float> samples;
        float sample = 0;
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
            samples.push_back(sample);
        }
        return samples;
    }

    /// Steps frames at the pace at which the loudspeaker plays.
    bool PlayUntil(const std::function<bool()>& condition) {
        return RunUntil([&] {
            // The driver consumes sound in real time; frames without this pause would run ahead of
            // it.
            std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
            return condition();
        });
    }

    const std::string file = home.Path() / "loudspeaker.raw";
};

TEST_F(LoudspeakerTest, GetsTheSoundOfAPlayingVideoAndSilenceWhileItIsPaused) {
    // Counts the samples of both channels, as the file holds them interleaved.
    constexpr std::ptrdiff_t kTenthOfASecond = SoundChunk::kSampleRate * SoundChunk::kChannels / 10;
    const auto tone = [this] {
        return std::ranges::count_if(
            Heard(), [](float sample) { return std::abs(sample - test::kVideoToneLevel) < 0.01f; });
    };
    Open(Write(test::MakeVideo(50)));
    player.Play();
    ASSERT_TRUE(PlayUntil([&] { return tone() > kTenthOfASecond; }));

    player.Pause();
    // What the driver had already taken may still come out.
    const std::size_t paused = Heard().size() + kTenthOfASecond;
    // Waiting for two tenths beyond the margin ensures that the check for silence has samples to
    // look at.
    ASSERT_TRUE(PlayUntil([&] { return Heard().size() > paused + 2 * kTenthOfASecond; }));
    EXPECT_THAT(Heard(paused), Each(0.0f));

    // Tone recorded before the pause is still in the file, so only growth beyond this count proves
    // that the sound is back.
    const auto before = tone();
    player.Play();
    EXPECT_TRUE(PlayUntil([&] { return tone() > before + kTenthOfASecond; }));
}

TEST_F(VideoPlayerTest, ReportsWhatCannotBePlayed) {
    const std::string whole = test::MakeVideo(20);
    // The playlist and the concat address below name clip.avi, so it has to exist: they must be
    // refused although the file they lead to can be played.
    Write(whole);
    // Pictures that claim 30000 x 30000 pixels.
    const std::string huge = Strings::Replace(whole, std::string("(\0\0\0\b\0\0\0\4\0\0\0", 12),
                                              std::string("(\0\0\0\x30u\0\0\x30u\0\0", 12));
    for (const std::string& url : {
             (home.Path() / "absent.avi").string(),
             Write("", "empty.avi"),
             Write(whole.substr(0, 150), "no-pictures.avi"),
             Write(whole.substr(0, whole.size() / 2), "cut.avi"),
             Write(huge, "huge.avi"),
             // Sound whose header claims 100 Hz, which would resample each chunk 480-fold.
             Write(test::MakeVideo(20, 100), "slow-sound.avi"),
             Write("ffconcat version 1.0\nfile clip.avi\n", "playlist.avi"),
             "concat:" + (home.Path() / "clip.avi").string(),
         }) {
        player.SetUrl(url);
        player.Play();
        ASSERT_TRUE(RunUntil([&] { return !player.IsPlaying(); })) << url;
        // Each address yields exactly one error that names it, and no texture remains, not even
        // from a file that is intact up to the cut.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(url)));
        EXPECT_EQ(player.GetTexture(), nullptr);
    }
}

// Each error comes a frame or more after the prepare that it answers: a cycle that waits for the
// app's time, which goes on at its pace.
TEST_F(VideoPlayerTest, AListenerThatPreparesAgainOnEachErrorGoesOnAtItsPace) {
    // The doubled braces are literal ones for fmt::format; the single pair takes the path.
    Load(fmt::format(R"([{{"name": "Screen", "components": {{"VideoPlayer": {{"_url": "{}",
        "ErrorReceived": [{{"to": ".:VideoPlayer", "call": "Prepare"}}]}}}}}}])",
                     (home.Path() / "absent.avi").string()));
    auto& screen = Get<VideoPlayer>("Screen");
    Recorder errors(screen.ErrorReceived());
    screen.Prepare();
    // Were each Prepare to fail inside the call that reports the last failure, the calls would
    // nest and reach the bound on wired nesting. Three times that many errors with an empty log
    // show that they do not.
    constexpr int kRounds = 3 * platform::kMaxWiredNesting;
    EXPECT_TRUE(RunUntil([&] { return errors.Count() >= kRounds; })) << errors.Count();
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}
}
