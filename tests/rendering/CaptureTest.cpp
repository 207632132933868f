/*
 * Runs the screenshot takers on small scenes loaded from JSON text, in one call or over frames,
 * and compares the events sent, the pixels, the cameras, the time scale and the logged errors.
 * CaptureTest::ShowWith builds a scene from a card, two inactive render cameras and the taker
 * under test. Listen then turns the taker's callbacks into letters in `events` and keeps the last
 * result in `picture`. Both live as long as the test, so a loop that compares `events` clears it
 * in each round. ChargingTaker covers the one case where memory is refused only while a target is
 * being made.
 */
#include "platform/base/HeldBytes.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Time.h"
#include "platform/window/Screen.h"
#include "rendering/EffectTest.h"
#include "rendering/capture/RecorderVideoCapture.h"
#include "rendering/capture/ScreenshotTakerProxy.h"
#include "rendering/capture/ScreenshotTakerRTT.h"
#include "rendering/capture/ScreenshotTakerRenderScreenSpaceUI.h"

#include <chrono>

namespace orvanta {
namespace {

using namespace platform;

/// Charges the bytes of its target as it makes it, declaring none before, and renders nothing.
class ChargingTaker final : public ScreenshotTakerRTT {
public:
    // Makes a new copy for each call, so a caller can change its request without touching `_info`.
    Request GetInfoCopy() override { return std::make_shared<Info>(_info); }

    static void Describe(TypeBuilder<ChargingTaker>& type) {
        type.Base<ScreenshotTakerRTT>().Field("_info", &ChargingTaker::_info);
    }

private:
    bool Accepts(const Info&) const override { return true; }
    // Zero lets a capture of any size through the check made before the targets exist, so that the
    // refusal comes from PreRender.
    std::size_t TargetBytes(const Info&) const override { return 0; }
    Targets PreRender(const Info& info) override {
        // The factor of type size_t comes first, so the whole product is computed in that type: 4
        // x 4096 x 4096 is 67108864 bytes, the 64.0 MB of the expected error. The charge comes
        // before the target is asked for.
        _charge = HeldBytes::Take(std::size_t{4} * info.RenderWidth() * info.RenderHeight(),
                                  "a render target", ToString());
        return {ColorTargetFor(info)};
    }
    void Render(const Info&, const Targets&, int) override { ++renders; }
    Shared<Texture2D> PostRender(const Info&, const Targets&) override { return nullptr; }

public:
    // Stays 0 as long as each capture is refused before its first render.
    int renders = 0;

private:
    Info _info;
    HeldBytes _charge;
};

class CaptureTest : public EffectTest {
protected:
    // ChargingTaker has to be registered beside the normal types, because the scenes name their
    // taker by its type name in JSON.
    CaptureTest()
        : EffectTest([](TypeRegistry& types) {
              RegisterRenderingTypes(types);
              types.Add<ChargingTaker>();
          }) {}

    // Goes inside the `_info` object and points at the "Render" object that ShowWith adds. Without
    // it a request has no render camera, which ends the capture with an error and no picture.
    static constexpr std::string_view kCameras = R"("_cameraRender": "Render")";
    // Goes among the settings of the component, beside `_info`, and so ends with the comma that
    // ShowWith needs there.
    static constexpr std::string_view kAccumulation =
        R"("_shaderBlendAdd": "shaders/capture/BlendAdd.shader",
        "_shaderClearColor": "shaders/capture/ClearColor.shader",)";

    // `info` is the inside of the `_info` object. `settings` is put directly before the "_info"
    // key, so unless it is empty it must end with a comma, while `objects` must not. Each call
    // loads a new scene and listens to its new taker, but leaves `events` and `picture` as they
    // were. The cameras start inactive, so a test can check that a capture switches them off
    // again.
    void ShowWith(std::string_view type, std::string_view info, std::string_view settings = {}) {
        Show(fmt::format(
            R"({}, {{"name": "Render", "active": false, "components": {{"Camera": {{}}}}}},
            {{"name": "Alpha", "active": false, "components": {{"Camera": {{}}}}}},
            {{"name": "Taker", "components": {{"{}": {{{} "_info": {{{}}}}}}}}})",
            objects, type, settings, info));
        Listen(Taker());
    }

    // Writes b for begin, s for camera set-up, p for progress and d for done, so that one string
    // shows both the order and the number of events. Several takers may be listened to at once;
    // their letters then mix in the order in which they arrive. A capture that fails also sends
    // done, with a null result, which replaces the picture kept from an earlier one.
    void Listen(ScreenshotTaker& taker) {
        ScreenshotTakerCallbacks& callbacks = *taker.Callbacks();
        callbacks.OnCaptureBegin().Add(&taker, [this] { events += "b"; });
        callbacks.OnCameraSetup().Add(&taker, [this] { events += "s"; });
        callbacks.OnCaptureProgress().Add(&taker, [this] { events += "p"; });
        callbacks.OnCaptureDone().Add(&taker, [this](ScreenshotTakerEventData* data) {
            events += "d";
            picture = data->Tex2DResult;
        });
    }

    ScreenshotTaker& Taker() { return Get<ScreenshotTaker>("Taker"); }
    // Takes fractions of the width and height, with y rising from the bottom, so the same place
    // can be read at any picture size. There must be a picture.
    Color PictureAt(float x, float y) {
        return picture->Pixel(x * picture->Width(), y * picture->Height());
    }

    // The card covers the centre of the view and leaves the point at 0.1, 0.1 to the background.
    // Its turn of 20 degrees makes the edges cross pixels at a slant, which the test for softened
    // edges needs.
    std::string objects =
        Shape("Card", "#ff0000", R"("position": [0, 0, 2], "rotation": [0, 0, 20])");
    std::string events;
    Shared<Texture2D> picture;
};

TEST_F(CaptureTest, ASingleShotHasTheAskedSizeAndIsDoneBeforeTheCallReturns) {
    ShowWith("ScreenshotTakerRTTSingle",
             fmt::format(R"({}, "_fRenderSizeRelative": 0.5)", kCameras));
    // Half of 1919 is 959.5, which is cut to 959, while half of 1080 is exactly 540. A call
    // without a camera, made first, sends no events at all.
    Screen::SetResolution(1919, 1080);
    Taker().TakeScreenshot(nullptr);
    EXPECT_EQ(events, "");
    Taker().TakeScreenshot(&Eye());
    EXPECT_EQ(events, "bsd");
    EXPECT_EQ(picture->Size(), Vector2(959, 540));
    EXPECT_EQ(PictureAt(0.5f, 0.5f), kRed);
    EXPECT_EQ(PictureAt(0.1f, 0.1f), Color::Clear());
    EXPECT_FALSE(Find("Render").Active());
}

// Sizes past the largest side of a picture are made smaller as a whole, in both modes, so that
// the picture keeps its shape; a size within it is taken as it is.
TEST_F(CaptureTest, ARequestsSizeKeepsItsShapeUpToTheLargestPicture) {
    struct Case {
        const char* info;
        Vector2 screen;
        Vector2 size;
    };
    // A side of 1 is raised to 2. 8192 x 4096 doubled just fits; times four it is 32768 x 16384
    // and is halved. 6000 x 1000 times four is 24000 x 4000; scaled by 16384 / 24000 the height
    // becomes 2730.67, which is cut to 2730.
    const Case cases[] = {
        {R"("_sizeMode": "Fixed", "_iRenderWidthFixed": 8192, "_iRenderHeightFixed": 4096)",
         {640, 480},
         {8192, 4096}},
        {R"("_sizeMode": "Fixed", "_iRenderWidthFixed": 1, "_iRenderHeightFixed": 16384)",
         {640, 480},
         {2, 16384}},
        {R"("_fRenderSizeRelative": 2)", {8192, 4096}, {16384, 8192}},
        {R"("_fRenderSizeRelative": 4)", {8192, 4096}, {16384, 8192}},
        {R"("_fRenderSizeRelative": 4)", {6000, 1000}, {16384, 2730}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.info);
        ShowWith("ScreenshotTakerRTTSingle", fmt::format(R"({}, {})", kCameras, each.info));
        Screen::SetResolution(each.screen.x, each.screen.y);
        const ScreenshotTaker::Request request = Taker().GetInfoCopy();
        request->SetCamera(&Eye());
        EXPECT_EQ(Vector2(request->RenderWidth(), request->RenderHeight()), each.size);
    }
    // A panorama's standard size is taken at that size.
    ShowWith("ScreenshotTakerRTTSingle", fmt::format(R"({}, {})", kCameras, cases[0].info));
    // The screen still has the 6000 x 1000 of the last case, which a fixed size does not depend
    // on.
    Taker().TakeScreenshot(&Eye());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), Vector2(8192, 4096));
    EXPECT_EQ(PictureAt(0.5f, 0.5f), kRed);

    // The same limit holds for sizes set in code: 65536 x 32768 is four times too wide, so both
    // sides are divided by four.
    const ScreenshotTaker::Request request = Taker().GetInfoCopy();
    request->SetSizeMode(EScreenshotSizeMode::Fixed);
    request->SetRenderWidth(65536);
    request->SetRenderHeight(32768);
    EXPECT_EQ(Vector2(request->RenderWidth(), request->RenderHeight()), Vector2(16384, 8192));
}

TEST_F(CaptureTest, AnAlphaCameraCutsTheSceneOutOfAnOpaqueBackground) {
    ShowWith("ScreenshotTakerRTTSingle",
             fmt::format(R"({}, "_cameraRenderAlpha": "Alpha", "_resolveFlags": "SaveWithAlpha")",
                         kCameras),
             R"("_shaderCopyAlpha": "shaders/capture/CopyAlpha.shader",
                "_shaderUnpremultiply": "shaders/capture/Unpremultiply.shader",)");
    // The corner must keep this blue but with alpha 0, while the card stays opaque red. The colour
    // therefore comes from one render and the coverage from the other, and the background's own
    // alpha does not count.
    Eye().SetBackgroundColor(kBlue);
    Taker().TakeScreenshot(&Eye());
    EXPECT_EQ(PictureAt(0.5f, 0.5f), kRed);
    EXPECT_EQ(PictureAt(0.1f, 0.1f), kBlue.WithAlpha(0));
}

TEST_F(CaptureTest, APanoramaShowsAllSixDirections) {
    struct Side {
        const char* place;
        const char* color;
        Vector2 inPicture;
    };
    // Each stands a little off its axis, which shows a face that is turned or mirrored.
    const Side sides[] = {{"[0.8, 0.8, 3]", "#ff0000", {0.541f, 0.58f}},
                          {"[3, 0.8, -0.8]", "#00ff00", {0.791f, 0.58f}},
                          {"[-0.8, 0.8, -3]", "#0000ff", {0.041f, 0.58f}},
                          {"[-3, 0.8, 0.8]", "#ffff00", {0.291f, 0.58f}},
                          {"[1, 3, 1]", "#00ffff", {0.625f, 0.86f}},
                          {"[1, -3, 1]", "#ff00ff", {0.625f, 0.14f}}};
    // Replaces the card, which would otherwise stand in the view, and gives the list a first entry
    // so that each sphere can be added with a leading comma.
    objects = R"({"name": "Nothing"})";
    for (const Side& side : sides) {
        // Adding 1 skips the # of the color, so the rest of it serves as the object's name.
        objects += "," + Shape(side.color + 1, side.color,
                               fmt::format(R"("position": {})", side.place), "Sphere");
    }
    ShowWith(
        "ScreenshotTakerRTTSingle",
        fmt::format(
            R"({}, "_sizeMode": "Fixed", "_iRenderWidthFixed": 256, "_iRenderHeightFixed": 128)",
            kCameras),
        R"("_panorama360Render": true,)");
    Taker().TakeScreenshot(&Eye());
    KeepPicture("panorama", picture->Pixels().Converted(PixelFormat::Rgb8));
    for (const Side& side : sides) {
        EXPECT_THAT(PictureAt(side.inPicture.x, side.inPicture.y),
                    IsColor(*Color::FromHex(side.color)))
            << side.place;
    }
}

TEST_F(CaptureTest, ASequenceRefillsOnePictureBetweenItsBeginAndEnd) {
    ShowWith("ScreenshotTakerRTTSingle", fmt::format(R"({}, "_mode": "Sequence")", kCameras));
    const ScreenshotTaker::Request request = Taker().GetInfoCopy();
    request->SetCamera(&Eye());
    // In sequence mode a shot gives nothing before the begin and nothing after the end; the same
    // request goes through all of these calls.
    EXPECT_FALSE(Taker().TakeScreenshot(request, nullptr));
    Taker().BeginScreenshotSequence(request.get());
    picture = Taker().TakeScreenshot(request, nullptr);
    Get<Renderer>("Card").SharedMaterial()->SetMainColor(kGreen);
    // The second shot returns the same texture object with new contents, so the `picture` kept
    // from the first shot turns green too. Whoever needs an earlier shot of a sequence has to copy
    // it before the next.
    EXPECT_EQ(Taker().TakeScreenshot(request, nullptr).Get(), picture.Get());
    EXPECT_EQ(PictureAt(0.5f, 0.5f), kGreen);
    Taker().EndScreenshotSequence(request.get());
    EXPECT_FALSE(Taker().TakeScreenshot(request, nullptr));
}

TEST_F(CaptureTest, AccumulationTakesAFrameASampleAndSoftensEdges) {
    ShowWith("ScreenshotTakerRTTAccumulation", fmt::format(R"({}, "_iJitterSamples": 4)", kCameras),
             kAccumulation);
    Taker().TakeScreenshotAsync(&Eye());
    // The starting call and three frames bring all four samples; done follows only in the frame
    // after.
    Step(3);
    EXPECT_EQ(events, "bspppp");
    Step();
    EXPECT_EQ(PictureAt(0.5f, 0.5f), kRed);
    // The remainder is zero just for 0 and 255, so this counts the bytes with a value in between.
    // A hard edge of pure red on black has none, and the Eye has multisampling off, so they come
    // from blending the samples.
    EXPECT_GT(std::ranges::count_if(picture->Pixels().Bytes(), [](int byte) { return byte % 255; }),
              100);
}

TEST_F(CaptureTest, OverlappingOrStoppedFrozenCapturesGiveTheTimeBack) {
    const std::string frozen = R"("_bFreezeTime": true, "_iDelayFramesAfterCameraSetup": 3)";
    const std::pair<const char*, std::string> takers[] = {
        {"ScreenshotTakerRTTSingle", fmt::format("{}, {}", kCameras, frozen)},
        {"ScreenshotTakerScreenCapture", frozen}};
    for (const auto& [type, info] : takers) {
        SCOPED_TRACE(type);
        ShowWith(type, info);
        events.clear();
        // The first capture stops the time, so the second begins while the scale is 0. If it took
        // that 0 for the scale to give back, the time would stay stopped after both; the 2 from
        // before the first has to return.
        Time::SetScale(2);
        Taker().TakeScreenshotAsync(&Eye());
        Step();
        // Starting one frame later makes this capture end later too, which leaves a moment where
        // one is done and the other still holds the time.
        Taker().TakeScreenshotAsync(&Eye());
        EXPECT_EQ(Time::Scale(), 0);
        ASSERT_TRUE(RunUntil([&] { return std::ranges::count(events, 'd') == 1; }));
        EXPECT_EQ(Time::Scale(), 0) << "the second capture still waits";
        ASSERT_TRUE(RunUntil([&] { return std::ranges::count(events, 'd') == 2; }));
        EXPECT_EQ(Time::Scale(), 2);
        EXPECT_THAT(PictureAt(0.5f, 0.5f), IsColor(kRed));

        // Here no frame passes between start and switch-off, and both the time scale and the
        // render camera must still be put back at once.
        Taker().TakeScreenshotAsync(&Eye());
        Find("Taker").SetActive(false);
        EXPECT_EQ(Time::Scale(), 2);
        EXPECT_FALSE(Find("Render").Active());
    }
}

TEST_F(CaptureTest, ACaptureGivesBackTheTimeScaleItBeganWithAndAnAccumulationOnlyWhatItFroze) {
    const std::string delayed = R"("_iDelayFramesAfterCameraSetup": 3)";
    struct Case {
        const char* type;
        std::string info;
        std::string settings;
        /// The scale at the end, which was 2 at the start and 3 from the second frame.
        float after;
    };
    const Case cases[] = {
        {"ScreenshotTakerRTTSingle", fmt::format("{}, {}", kCameras, delayed), "", 2},
        {"ScreenshotTakerScreenCapture", delayed, "", 2},
        {"ScreenshotTakerRTTAccumulation",
         fmt::format(R"({}, {}, "_iJitterSamples": 2)", kCameras, delayed),
         std::string(kAccumulation), 3},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.type);
        ShowWith(row.type, row.info, row.settings);
        events.clear();
        Time::SetScale(2);
        Taker().TakeScreenshotAsync(&Eye());
        Step();
        // The delay of three frames keeps the capture running past this change. The first two
        // takers put back the 2 they began with although they froze nothing; the accumulation did
        // not freeze the time, so it leaves the 3 alone.
        Time::SetScale(3);
        ASSERT_TRUE(RunUntil([&] { return events.ends_with('d'); }));
        EXPECT_EQ(Time::Scale(), row.after);

        // A plain capture that begins while a frozen one holds the time still does not keep it
        // still after both.
        events.clear();
        Time::SetScale(2);
        const ScreenshotTaker::Request frozen = Taker().GetInfoCopy();
        frozen->SetCamera(&Eye());
        frozen->SetFreezeTime(true);
        const ScreenshotTaker::Request plain = Taker().GetInfoCopy();
        plain->SetCamera(&Eye());
        // With six frames against three, and a later start, the plain capture outlasts the frozen
        // one. It began at scale 0, so giving back what it saw would stop the time for good; the
        // expected 2 is the scale before both.
        plain->SetDelayFramesAfterCameraSetup(6);
        // Called with a request, TakeScreenshotAsync gives back a routine that StartRoutine has to
        // run; the calls with just a camera need no such step.
        Taker().StartRoutine(Taker().TakeScreenshotAsync(frozen, Taker().Callbacks(), nullptr));
        Step();
        Taker().StartRoutine(Taker().TakeScreenshotAsync(plain, Taker().Callbacks(), nullptr));
        ASSERT_TRUE(RunUntil([&] { return std::ranges::count(events, 'd') == 2; }));
        EXPECT_EQ(Time::Scale(), 2);
    }
}

// Switched off in the middle, a capture ends as failed: its listeners hear the end without a
// picture, so that canvases that joined it come back, and the taker takes the next request.
TEST_F(CaptureTest, ACaptureThatIsSwitchedOffEndsWithoutAPictureAndTheNextOneIsTaken) {
    // The green image covers the card in a capture that the canvas has joined, so the color at the
    // centre tells whether it did.
    objects += R"(, {"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "CanvasScaler": {},
        "Image": {"Color": "#00ff00"}, "ScreenshotTakerRenderScreenSpaceUI": {}}})";
    const std::string delayed = R"("_iDelayFramesAfterCameraSetup": 3)";
    // Camera set-up moves the canvas into the capture and done brings it back, so the canvas
    // returns only if an interrupted capture still sends its done event.
    const std::string revert = R"("_callbacks": {
        "_onCameraSetup": [{"to": "Canvas", "call": "IncludeScreenSpaceUI"}],
        "_onCaptureDone": [{"to": "Canvas", "call": "RevertItems"}]},)";
    const std::pair<const char*, std::string> takers[] = {
        {"ScreenshotTakerRTTSingle", fmt::format("{}, {}", kCameras, delayed)},
        {"ScreenshotTakerScreenCapture", delayed},
        {"ScreenshotTakerRTTAccumulation",
         fmt::format(R"({}, {}, "_iJitterSamples": 2)", kCameras, delayed)}};
    for (const auto& [type, info] : takers) {
        SCOPED_TRACE(type);
        ShowWith(type, info,
                 revert + (std::string_view(type) == "ScreenshotTakerRTTAccumulation"
                               ? std::string(kAccumulation)
                               : ""));
        events.clear();
        Taker().TakeScreenshotAsync(&Eye());
        // After two frames the capture is past its set-up but still within the delay of three,
        // which is why the accumulation has sent no progress either.
        Step(2);
        EXPECT_EQ(Get<Canvas>("Canvas").Mode(), CanvasMode::Camera);
        // The end is told within this call, before another frame runs. From the second round on,
        // `picture` still holds the last round's result, so the null below shows that the done
        // event replaced it.
        Find("Taker").SetActive(false);
        EXPECT_EQ(events, "bsd");
        EXPECT_EQ(picture, nullptr);
        EXPECT_EQ(Get<Canvas>("Canvas").Mode(), CanvasMode::Overlay);
        // One more frame shows that the stopped capture does not go on and report its end twice.
        Step();
        EXPECT_EQ(events, "bsd");

        Find("Taker").SetActive(true);
        Taker().TakeScreenshotAsync(&Eye());
        // The first d is that of the capture that was switched off.
        ASSERT_TRUE(RunUntil([&] { return std::ranges::count(events, 'd') == 2; }));
        ASSERT_NE(picture, nullptr);
        EXPECT_THAT(PictureAt(0.5f, 0.5f), IsColor(kGreen));
    }
}

// A request without a render camera is told from begin to end, without a picture: a target
// from the pool would hold the last capture's.
TEST_F(CaptureTest, ARequestWithoutARenderCameraIsToldButGivesNoPicture) {
    objects += R"(, {"name": "Blind", "components": {"ScreenshotTakerRTTSingle": {"_info": {}}}})";
    for (const bool async : {false, true}) {
        ShowWith("ScreenshotTakerRTTSingle", kCameras);
        auto& blind = Get<ScreenshotTaker>("Blind");
        Listen(blind);
        // A normal shot first fills `picture` and leaves a used target behind, so a stale result
        // would show up in the checks on the blind taker.
        Taker().TakeScreenshot(&Eye());
        ASSERT_NE(picture, nullptr);
        events.clear();
        if (async) {
            blind.TakeScreenshotAsync(&Eye());
            Step(2);
        } else {
            blind.TakeScreenshot(&Eye());
        }
        EXPECT_EQ(events, "bsd") << async;
        EXPECT_EQ(picture, nullptr) << async;
        // Taking the errors also empties the log, so each round must produce exactly one of its
        // own.
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                          "Blind (ScreenshotTakerRTTSingle): the request has no "
                                          "render camera (_cameraRender)")));
    }
}

// The second include finds the canvas already switched to Camera mode. If it noted that as the
// mode to return to, the revert would leave the canvas there instead of in Overlay.
TEST_F(CaptureTest, OverlayCanvasesJoinACaptureAndComeBackEvenAfterTwoIncludes) {
    objects += R"(, {"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "CanvasScaler": {},
        "Image": {"Color": "#00ff00"}, "ScreenshotTakerRenderScreenSpaceUI": {}}})";
    ShowWith("ScreenshotTakerRTTSingle", kCameras, R"("_callbacks": {
        "_onCameraSetup": [{"to": "Canvas", "call": "IncludeScreenSpaceUI"}, {"to": "Canvas", "call": "IncludeScreenSpaceUI"}],
        "_onCaptureDone": [{"to": "Canvas", "call": "RevertItems"}]},)");
    Taker().TakeScreenshotAsync(&Eye());
    Step(2);
    EXPECT_THAT(PictureAt(0.5f, 0.5f), IsColor(kGreen));
    EXPECT_EQ(Get<Canvas>("Canvas").Mode(), CanvasMode::Overlay);

    // The revert keeps its list until the next include.
    Get<Canvas>("Canvas").SetMode(CanvasMode::Camera);
    Get<ScreenshotTakerRenderScreenSpaceUI>("Canvas").RevertItems();
    EXPECT_EQ(Get<Canvas>("Canvas").Mode(), CanvasMode::Overlay);
}

TEST_F(CaptureTest, AProxyRelaysTheEventsOfItsCurrentTakerOnly) {
    ShowWith("ScreenshotTakerScreenCapture", "");
    auto& proxy = Add<ScreenshotTakerProxy>();
    Listen(proxy);
    proxy.SetScreenshotTaker(&Taker());
    proxy.TakeScreenshot(&Eye());
    // Both the taker and the proxy are listened to. The letters come in pairs, not as "bsdbsd",
    // because the proxy passes on each event as it happens and not after the capture. The exchange
    // also empties the string for the next check.
    EXPECT_EQ(std::exchange(events, ""), "bbssdd");
    proxy.SetScreenshotTaker(nullptr);
    // With no taker set, the proxy has let go of its former one, so just the taker's own letters
    // arrive. Asking the proxy itself for a shot then throws.
    Taker().TakeScreenshot(&Eye());
    EXPECT_EQ(events, "bsd");
    EXPECT_THROW(proxy.TakeScreenshot(nullptr, nullptr), std::logic_error);
}

TEST_F(CaptureTest, APanoramaOutlivesItsRenderCamera) {
    ShowWith("ScreenshotTakerRTTSingle",
             fmt::format(R"({}, "_iDelayFramesAfterBegin": 2)", kCameras),
             R"("_panorama360Render": true,)");
    Taker().TakeScreenshotAsync(&Eye());
    // The delay of two frames after begin keeps the capture waiting while its camera is destroyed.
    // It must still send each event once; whether there is a picture is not checked.
    DestroyNow(&Find("Render"));
    Step(3);
    EXPECT_EQ(events, "bsd");
}

TEST_F(CaptureTest, SetUpHandlersChangeTheRenderCameraOnly) {
    objects += R"(, {"name": "Preset", "components": {
        "Camera": {"Enabled": false, "BackgroundColor": "#0000ff"},
        "ScreenshotTakerCameraSetup": {"_preset": ".", "_copyFlags": "Background"}}})";
    // Each round first copies the preset's blue background to the render camera and then calls one
    // more handler. The three projection handlers leave the blue alone, while CopyFrom runs last
    // and overwrites it with black. The Eye has to stay black in every round, since handlers may
    // change just the camera that renders.
    for (const auto& [last, corner] : {std::pair{"ResetAspect", kBlue},
                                       {"ResetProjectionMatrix", kBlue},
                                       {"CopyProjectionMatrix", kBlue},
                                       {"CopyFrom", Color::Black()}}) {
        ShowWith("ScreenshotTakerRTTSingle", kCameras,
                 fmt::format(R"("_callbacks": {{"_onCameraSetup": [
                    {{"to": "Preset", "call": "CopySettings"}},
                    {{"to": "Preset:ScreenshotTakerCameraSetup", "call": "{}"}}]}},)",
                             last));
        Taker().TakeScreenshot(&Eye());
        EXPECT_THAT(PictureAt(0.5f, 0.5f), IsColor(kRed)) << last;
        EXPECT_THAT(PictureAt(0.1f, 0.1f), IsColor(corner)) << last;
        EXPECT_THAT(Eye().BackgroundColor(), IsColor(Color::Black())) << last;
    }
}

TEST_F(CaptureTest, TheSplitTakerAndTheRecorderSayThatTheyCannotCapture) {
    Show(
        R"({"name": "Taker", "components": {"ScreenshotTakerRTTSplit": {}, "RecorderVideoCapture": {}}})");
    // The taker refuses by throwing, while the recorder below just logs one message for the start
    // and one for the end, and still gives a file path.
    EXPECT_THROW(Taker().TakeScreenshot(&Eye()), std::logic_error);

    auto& recorder = Get<RecorderVideoCapture>("Taker");
    recorder.StartCapture();
    recorder.EndCapture();
    EXPECT_EQ(log.Count("Not supported"), 2);
    EXPECT_THAT(recorder.GetFilePath(),
                testing::ContainsRegex("/capture_[0-9-]{8}_[0-9]{6}\\.mp4$"));
}

// Within one call, the samples of a large picture are bounded by the pixels they draw in all, with
// one error; over frames, each takes a frame and all are rendered.
TEST_F(CaptureTest, ACaptureInOneCallRendersOnlySoManyPixels) {
    ShowWith("ScreenshotTakerRTTAccumulation",
             fmt::format(R"({}, "_sizeMode": "Fixed", "_iRenderWidthFixed": 2048,
                 "_iRenderHeightFixed": 2048, "_iJitterSamples": 256)",
                         kCameras),
             kAccumulation);
    const auto start = std::chrono::steady_clock::now();
    Taker().TakeScreenshot(&Eye());
    const auto took = std::chrono::steady_clock::now() - start;
    // A capture in one call sends no progress events, whatever its number of samples.
    EXPECT_EQ(events, "bsd");
    EXPECT_EQ(picture->Size(), Vector2(2048, 2048));
    // The blend must be weighted by the seven samples really rendered: seven parts of 256 would
    // leave the centre at about 0.03 red. All 256 would draw 1073741824 pixels, seven draw
    // 29360128.
    EXPECT_THAT(PictureAt(0.5f, 0.5f), IsColor(kRed));
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr(
                    "256 samples of 2048 x 2048 are more than one call renders; it renders 7")));
    // Seven renders, not 256.
    EXPECT_LT(took, std::chrono::seconds(20));
}

// A capture whose targets the byte budget cannot hold ends as one without a picture, with one
// error, and puts its cameras away: refused before its targets are made, or as they are made.
TEST_F(CaptureTest, ACaptureWhoseTargetsAreRefusedEndsWithoutAPicture) {
    const std::string size = fmt::format(
        R"({}, "_sizeMode": "Fixed", "_iRenderWidthFixed": 4096, "_iRenderHeightFixed": 4096)",
        kCameras);
    const struct {
        const char* taker;
        const char* error;
    } cases[] = {
        {"ScreenshotTakerRTTSingle",
         "Taker (ScreenshotTakerRTTSingle): the targets of a 4096 x 4096 capture would take 256.0 "
         "MB, more than content may hold (1.0 MB in all), so it gives no picture"},
        {"ChargingTaker", "Taker (ChargingTaker): a render target (64.0 MB) is refused"},
    };
    for (const auto& [taker, error] : cases) {
        SCOPED_TRACE(taker);
        events.clear();
        ShowWith(taker, size);
        // The budget of 1 MB is set after the scene is loaded and put back to 0 before the next
        // load, so that just the two captures run under it. The 256.0 MB in the first error are 16
        // bytes for each of the 4096 x 4096 pixels.
        ContentBytes::SetBudget(std::size_t{1} << 20);
        Taker().TakeScreenshot(&Eye());
        Taker().TakeScreenshotAsync(&Eye());
        Step(3);
        ContentBytes::SetBudget(0);
        // One group of letters comes from the shot in one call and one from the shot over frames;
        // being refused changes neither the order nor the number of events.
        EXPECT_EQ(events, "bsdbsd");
        EXPECT_FALSE(picture);
        EXPECT_FALSE(Find("Render").Active());
        // The second refusal reads as the first, which the log counts as a repeat.
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(error)));
    }
    // Reads the taker of the last round, whose two captures were both stopped in PreRender.
    EXPECT_EQ(Get<ChargingTaker>("Taker").renders, 0);
}

// The target in which the alpha is joined to the picture counts with the others, so a capture
// that could not afford it gives no picture instead of one without its alpha.
TEST_F(CaptureTest, ACaptureThatCannotJoinItsAlphaGivesNoPicture) {
    ShowWith("ScreenshotTakerRTTSingle",
             fmt::format(R"({}, "_cameraRenderAlpha": "Alpha", "_resolveFlags": "SaveWithAlpha",
                 "_sizeMode": "Fixed", "_iRenderWidthFixed": 1024, "_iRenderHeightFixed": 1024)",
                         kCameras),
             R"("_shaderCopyAlpha": "shaders/capture/CopyAlpha.shader",
                "_shaderUnpremultiply": "shaders/capture/Unpremultiply.shader",)");
    // Room for the picture and its alpha, each with its depth, but not for joining them.
    ContentBytes::SetBudget(ContentBytes::Held() + std::size_t{17} * 1024 * 1024);
    // The budget counts from what the loaded scene already holds, so 17 MB are free whatever that
    // is. The capture adds up all its targets to 44 MB and is refused as a whole, which must also
    // put the alpha camera away.
    Taker().TakeScreenshot(&Eye());
    ContentBytes::SetBudget(0);
    EXPECT_EQ(events, "bsd");
    EXPECT_FALSE(picture);
    EXPECT_FALSE(Find("Alpha").Active());
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                      "the targets of a 1024 x 1024 capture would take 44.0 MB")));
}

TEST_F(CaptureTest, ASampleCountFromContentIsClampedBeforeTheCaptureRendersThemAll) {
    ShowWith("ScreenshotTakerRTTAccumulation",
             fmt::format(R"({}, "_iJitterSamples": 2000000000)", kCameras), kAccumulation);
    // The error comes from loading the scene, before any capture starts. The matched text ends
    // before the limit itself, so a changed limit does not break this check.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                      "_info._iJitterSamples is 2000000000, which it takes only")));
    // Every sample is rendered within the call.
    Taker().TakeScreenshot(&Eye());
    EXPECT_THAT(events, testing::EndsWith("d"));
}

}
}
