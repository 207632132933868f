/*
 * Runs the content framework's tools in small JSON scenes, drives them with simulated taps, drags,
 * key strokes and frame steps, and checks the state, log lines, files or processes that result. A
 * typical test loads a scene or adds a component, attaches a Recorder where it needs an event's
 * values, steps frames, and reads components back by object name. The fixture supplies a camera, a
 * text field and a blocked strip on the left, which decide whether input reaches a tool. Capture
 * tests freeze the wall clock so that file names are known beforehand; browser tests put a script
 * in the real program's place through PATH.
 */
#include "content_framework/FrameworkTest.h"
#include "content_framework/diagnostics/CheckIntegratedDedicatedGPUs.h"
#include "content_framework/diagnostics/FrameRateTools.h"
#include "content_framework/diagnostics/ShowInExplorer.h"
#include "content_framework/diagnostics/Texture2DDiskWriter.h"
#include "content_framework/notifications/NotificationMessageManager.h"
#include "content_framework/tools/ToolCamera.h"
#include "content_framework/tools/ToolDragnDrop.h"
#include "content_framework/tools/ToolManager.h"
#include "content_framework/tools/ToolRotateCarrousel.h"
#include "input_camera/SceneQueries.h"
#include "input_camera/click/ClickAction.h"
#include "input_camera/controller/CameraController.h"
#include "platform/base/Folders.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/texture/PictureCodec.h"
#include "platform/render/texture/Texture2D.h"
#include "platform/services/WallClock.h"
#include "platform/window/FramePacer.h"

namespace orvanta {
namespace {

// Claims each click it is offered by returning true, so its count tells how often a hook reached
// it, and a blocking hook in front of it leaves it at zero.
struct Counting : ClickAction {
    bool CheckConsume(CameraController*, Vector2) override { return ++count > 0; }
    int count = 0;
};

class ToolsTest : public FrameworkTest {
protected:
    // Holds two objects without enclosing brackets, so that a test can append more after a comma.
    // The second object refers to the first by its name, Eye.
    static constexpr char kCamera[] = R"(
        {"name": "Eye", "position": [0, 0, -5], "components": {"Camera": {}, "NullCameraController": {}}},
        {"components": {"CameraManagerInterface": {"_cameraControllers": ["Eye"], "_cameraControllerMain": "Eye"}}})";

    /// A text field in the bottom left corner, 100 by 40 pixels.
    static constexpr char kField[] = R"(
        {"name": "Ui", "rect": {}, "components": {"Canvas": {}}, "children": [{"name": "Field",
          "rect": {"Anchor": "BottomLeft", "Size": [100, 40]}, "components": {"Image": {}, "InputField": {}}}]})";

    /// The left hundred pixels count as blocking UI.
    ToolsTest() {
        SceneQueries::BindPointerOverBlockable([](Vector2 point) { return point.x < 100; });
        // Scene content names components by string, so Counting has to be registered before a test
        // loads a scene that uses it.
        platform::TypeRegistry::Instance().Add<Counting>("Counting");
    }

    // Lies outside the blocked strip, since 640 is not below 100; the tests use x = 50 for a point
    // inside it.
    const Vector2 middle{640, 360};
};

TEST_F(ToolsTest, ClicksGoToHooksInOrderUnlessBlockedDraggedOrHeld) {
    LoadOne<Tool>(
        R"("ToolClickHandler": {"_stateOnCreate": "Active", "_cameraController": "Eye",
        "_clickActionHooks": [{"_clickAction": "A", "_bBlocking": false}, {"_clickAction": "B"}, {"_clickAction": "C"}],
        "_clickAndHoldActionHooks": [{"_clickAction": "H"}]})",
        std::string(kCamera) +
            R"(, {"name": "$n", "each": [{"n": "A"}, {"n": "B"}, {"n": "C"}, {"n": "H"}], "components": {"Counting": {}}})");
    Step();
    // The one tap that counts: A does not block and passes it on, B takes it and ends the chain,
    // so C stays at 0.
    TapAt(middle);
    TapAt({50, 360});
    // Travelling 200 pixels makes this a drag and not a click, so no count may change.
    Drag(middle, middle + Vector2(200, 0));
    // Stays on one point long enough to be a hold: H goes to 1 while the click hooks keep their
    // counts.
    Drag(middle, middle, 90);
    std::vector<int> counts;
    for (const char* name : {"A", "B", "C", "H"}) {
        counts.push_back(Get<Counting>(name).count);
    }
    EXPECT_THAT(counts, ElementsAre(1, 1, 0, 1));
}

TEST_F(ToolsTest, TheCarrouselTurnsOnlyForDragsThatBeginOffTheInterface) {
    auto& base = LoadOne<platform::Transform>(
        R"("ToolRotateCarrousel": {"_stateOnCreate": "Active", "_rotationObject": ".", "_maxSpeed": 3})");
    // Begins at x = 50, inside the blocked strip, and ends outside it. Where the drag begins
    // decides, so the yaw must stay exactly 0.
    Drag({50, 360}, middle);
    EXPECT_EQ(base.LocalEulerAngles().y, 0);
    // The expected 30 is the drag's 10 times the _maxSpeed of 3, so the turn is bounded by the
    // speed and does not follow the 500 pixels.
    Drag(middle, middle - Vector2(500, 0), 10);
    EXPECT_NEAR(base.LocalEulerAngles().y, 30, 0.01f);
}

TEST_F(ToolsTest, ADroppedShapeStaysWhereItWasDraggedAndTheCameraTakesOver) {
    auto& drop = LoadOne<ToolDragnDrop>(
        R"("ToolDragnDrop": {"_stateOnCreate": "Active", "_layerMaskRaycast": 1},
        "ToolCamera": {"_setKeepAcrossSceneLoads": false}, "BoxCollider": {"Size": [9, 9, 2]})",
        kCamera);
    Step();
    // Has to listen before the drag, because the values that the camera controller reports during
    // and after the drop are what the test examines.
    Recorder input(Get<CameraController>("Eye")._onRegisterInputPost);
    drop.SetObject(2);
    Drag({200, 200}, middle);
    // The box is 2 deep and centred on the origin, so its face towards the camera at z = -5 lies
    // at z = -1. A ray through the middle of the view meets it at (0, 0, -1), where the placed
    // dummy is expected.
    EXPECT_LT(glm::distance(Find("ToolDragnDropDummyPlaced").GetTransform().Position(),
                            Vector3(0, 0, -1)),
              0.05f);
    EXPECT_FALSE(drop.IsActive());
    // Ends the test here if nothing was recorded, since back() on an empty vector is undefined.
    ASSERT_GT(input.Count(), 0);
    EXPECT_TRUE(std::get<bool>(input.values.back()));

    // Held as a Ref because the component is expected to be gone after the next step; the Ref then
    // tests false, where a plain reference would dangle.
    const Ref<ToolCamera> second = &Add<ToolCamera>();
    second->SetActive(true);
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(log.Count("ToolCamera already in scene"), 1);
}

TEST_F(ToolsTest, TheFirstToolOfATypeIsTheEarliestRegisteredThatIsLeft) {
    // One that is inactive at first registers when it is first activated, after the others.
    Load(R"([{"name": "Late", "active": false, "components": {"ToolRotateCarrousel": {}}},
        {"name": "$n", "each": [{"n": "A"}, {"n": "B"}],
         "components": {"ToolClickHandler": {}, "ToolRotateCarrousel": {}}}])");
    Find("Late").SetActive(true);
    // Looks the object up by name at each call, so it may be used only for objects that still
    // exist at that point.
    const auto tool = [this](const char* name) { return &Get<ToolRotateCarrousel>(name); };
    const ToolManager& manager = *ToolManager::Instance();
    // Late stands first in the scene but last here: the order of registration counts, not the
    // order in the content.
    EXPECT_THAT(manager.GetTools<ToolRotateCarrousel>(),
                ElementsAre(tool("A"), tool("B"), tool("Late")));
    EXPECT_EQ(manager.GetTool<ToolRotateCarrousel>(), tool("A"));
    // Destroys at once, without a frame in between, so the manager must already have dropped A
    // when it is asked on the next line.
    DestroyNow(&Find("A"));
    EXPECT_EQ(manager.GetTool<ToolRotateCarrousel>(), tool("B"));
    DestroyNow(&Find("B"));
    EXPECT_EQ(manager.GetTool<ToolRotateCarrousel>(), tool("Late"));
}

TEST_F(ToolsTest, CapturesOfOneSecondGetFilesOfTheirOwnThatDecodeAgain) {
    // With the clock standing still, all captures below ask for the same time in their names and
    // have to be told apart in another way.
    platform::WallClock::Freeze(*platform::DateTime::From(2024, 5, 13, 14, 30, 5));
    auto& writer = Add<Texture2DDiskWriter>();
    Recorder results(writer.TextureWritten());
    const auto texture = MakeShared<platform::Texture2D>(1, 1);
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    using enum EOutputImageFormat;
    // The second PNG finds its name taken and gets _2. JPG and EXR keep the bare name, because a
    // different ending already makes a different file.
    for (const auto& [format, ending] :
         {std::pair{PNG, ".png"}, {PNG, "_2.png"}, {JPG, ".jpg"}, {EXR, ".exr"}}) {
        writer.OutputSettings().SetFormat(format);
        writer.WriteTexture2D(texture);
        // A failed write has no path; the empty string then fails the check of the ending instead
        // of an empty optional being dereferenced.
        const std::string path = results.values.back().FilePath.value_or("");
        ASSERT_THAT(path, testing::EndsWith(std::string("/Screenshot_24-05-13-14-30-05") + ending));
        // The tolerance leaves room for JPG, which is lossy; the red channel was written as 1.
        EXPECT_NEAR(platform::PictureCodec::Decode(*platform::ReadFile(path), path)->Pixel(0, 0).r,
                    1, 0.02f);
    }

    // The first capture is a regular file, so no folder can be made beneath it and the write has
    // to fail. The count of four below shows that a failure is not logged as written.
    writer.URIBuilder().SetPathAppendix("Screenshot_24-05-13-14-30-05.png/below a file");
    writer.WriteTexture2D(texture);
    EXPECT_EQ(results.values.back().Message, "Fail");
    EXPECT_EQ(log.Count("Screenshot written"), 4);
}

TEST_F(ToolsTest, ACaptureEveryFrameKeepsABoundedCountOfPicturesAndTheNewest) {
    platform::WallClock::Freeze(*platform::DateTime::From(2024, 5, 13, 14, 30, 5));
    auto& writer = Add<Texture2DDiskWriter>();
    writer.URIBuilder().SetPathAppendix("shots/Screenshot_{0}");
    Recorder results(writer.TextureWritten());
    const auto texture = MakeShared<platform::Texture2D>(1, 1);
    // This write comes before the loop to learn the folder from its result. It is also the first
    // of 130 captures, the one without a number.
    writer.WriteTexture2D(texture);
    const auto folder = std::filesystem::path(*results.values.back().FilePath).parent_path();
    // Begins like a capture but has no time in its name, so it must be neither deleted nor
    // counted; it is the extra one in the expected size.
    platform::WriteFileAtomically(folder / "Screenshot_notes.png", "not a capture");
    for (int frame = 1; frame < 130; ++frame) {
        // Splits the captures into 120 of second 05 (the one above and frames 1 to 119) and 10 of
        // second 06, whose last numbers are therefore _120 and _10.
        if (frame == 120) {
            platform::WallClock::Freeze(*platform::DateTime::From(2024, 5, 13, 14, 30, 6));
        }
        writer.WriteTexture2D(texture);
        Step();
    }
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        kept.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(kept.size(), Texture2DDiskWriter::kMostPictures + 1);
    EXPECT_THAT(kept, testing::Contains("Screenshot_notes.png"));
    // The newest of each second stay: those of the later second, and the last of the first one.
    EXPECT_THAT(kept, testing::Contains("Screenshot_24-05-13-14-30-06_10.png"));
    EXPECT_THAT(kept, testing::Contains("Screenshot_24-05-13-14-30-05_120.png"));
    // As text, _30 sorts after _120, so this fails if age is judged by comparing names instead of
    // numbers.
    EXPECT_THAT(kept, testing::Not(testing::Contains("Screenshot_24-05-13-14-30-05_30.png")));
    for (const auto& result : results.values) {
        ASSERT_EQ(result.Message, "Success");
    }
    EXPECT_TRUE(std::filesystem::exists(*results.values.back().FilePath));
    log.TakeErrors();
}

// A name may put the time where the folder's own count cannot find it: the writer still keeps no
// more than the newest of what it wrote.
TEST_F(ToolsTest, ANameThatPutsTheTimeElsewhereStillKeepsABoundedCountOfPictures) {
    // The first name puts the time into a folder, giving each capture a folder of its own; the
    // second repeats it within the file name.
    for (const char* name : {"marked/shots_{0}/Screenshot", "twice/Shot_{0}_{0}"}) {
        SCOPED_TRACE(name);
        auto& writer = Add<Texture2DDiskWriter>();
        writer.URIBuilder().SetPathAppendix(name);
        Recorder results(writer.TextureWritten());
        const auto texture = MakeShared<platform::Texture2D>(1, 1);
        const auto start = *platform::DateTime::From(2024, 5, 13, 14, 30, 5);
        // One capture a second gives 110 different times. The number has to stay above
        // kMostPictures, or nothing would need deleting.
        for (int second = 0; second < 110; ++second) {
            platform::WallClock::Freeze(start + std::chrono::seconds(second));
            writer.WriteTexture2D(texture);
        }
        // Takes the part before the first slash, "marked" or "twice", so that each round counts
        // just its own pictures.
        const auto root = platform::Folders::Data() /
                          std::string_view(name).substr(0, std::string_view(name).find('/'));
        long pictures = 0;
        long folders = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            (entry.is_directory() ? folders : pictures) += 1;
        }
        EXPECT_EQ(pictures, Texture2DDiskWriter::kMostPictures);
        // In the first round 110 folders are made, so this holds only if folders emptied by the
        // deletions are removed too.
        EXPECT_LE(folders, long{Texture2DDiskWriter::kMostPictures});
        EXPECT_TRUE(std::filesystem::exists(*results.values.back().FilePath));
    }
    log.TakeErrors();
}

TEST_F(ToolsTest, TheFrameRateIsCappedAfterADelayAndToggledByItsKeyUnlessItIsTyped) {
    using platform::FramePacer;
    // Read before any cap is set, as the value that has to come back whenever the cap is lifted.
    const int sync = FramePacer::VSyncCount();
    Recorder means(LoadOne<FrametimeCounter>(R"("FrametimeCounter": {"_nFrameAverage": 3},
        "TargetFramerate": {"_trigger": "Delayed", "_keycodeTrigger": "F3"})",
                                             kField)
                       .FrametimeChanged());
    Step(5);
    EXPECT_EQ(FramePacer::TargetFrameRate(), -1);
    // The sixth frame ends the delay; after five the rate was still -1, which means uncapped.
    Step();
    EXPECT_EQ(FramePacer::TargetFrameRate(), 15);
    // Six frames averaged in groups of three give two means, each equal to the fixed frame time.
    EXPECT_THAT(means.values, ElementsAre(testing::FloatEq(kFrame), testing::FloatEq(kFrame)));
    // The middle of the 100 by 40 field, so the tap gives it the focus and the next F3 belongs to
    // the field.
    TapAt({50, 20});
    Stroke(platform::KeyCode::F3);
    EXPECT_EQ(FramePacer::TargetFrameRate(), 15) << "typed into the field";
    // Leaves the field, after which the same key reaches the toggle and lifts the cap.
    Stroke(platform::KeyCode::Escape);
    Stroke(platform::KeyCode::F3);
    EXPECT_EQ(FramePacer::TargetFrameRate(), -1);
    EXPECT_EQ(FramePacer::VSyncCount(), sync);

    // The count of refreshes to wait for is the one found before the first cap.
    auto& cap = Get<TargetFramerate>("It");
    // Values from 0 to 200 are taken as they are and switch the wait for refreshes off. 201 and -5
    // lie just outside or below that range and give -1 together with the original count.
    for (const auto& [value, rate, refreshes] :
         {std::tuple{200, 200, 0}, {201, -1, sync}, {0, 0, 0}, {-5, -1, sync}}) {
        cap.SetTargetFramerateValue(value);
        EXPECT_EQ(std::pair(FramePacer::TargetFrameRate(), FramePacer::VSyncCount()),
                  std::pair(rate, refreshes))
            << value;
    }

    // A delay that the object's switching off cuts short starts again when it is switched on.
    LoadOne<TargetFramerate>(
        R"("TargetFramerate": {"_trigger": "Delayed", "_iTargetFramerate": 30})");
    Step(3);
    Find("It").SetActive(false);
    Step(5);
    Find("It").SetActive(true);
    Step(6);
    EXPECT_EQ(FramePacer::TargetFrameRate(), 30);
}

TEST_F(ToolsTest, WithoutAnIntelDeviceOnlyTheDeviceIsLogged) {
    LoadOne<CheckIntegratedDedicatedGPUs>(R"("CheckIntegratedDedicatedGPUs": {})");
    Step(2);
    // Finding this line shows that the check has run, which gives the two zeros below their
    // meaning.
    EXPECT_EQ(log.Count("[GraphicsHelper.GraphicsDevicePrint]"), 1);
    EXPECT_EQ(log.Count("Device list"), 0);
    EXPECT_EQ(NotificationMessageManager::Instance()->NotificationMessageCount(), 0);
}

/// Stands in for the file browser for the test's time, and answers what it was started with.
class BrowserTest : public ToolsTest {
protected:
    BrowserTest() {
        // The script appends each argument, followed by a bar, to a file beside itself. The bars
        // show where one argument ends, and appending keeps the record of several starts.
        platform::WriteFileAtomically(browser,
                                      "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.arguments\"\n");
        std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
        // Leaves the home folder as the whole search path, so that a start by name finds the
        // script.
        setenv("PATH", home.Path().c_str(), 1);
    }
    ~BrowserTest() override { setenv("PATH", searchPath.c_str(), 1); }

    // The browser is a process of its own and may write late, so this keeps running until the file
    // holds exactly the expected text.
    bool BrowserGets(const std::string& arguments) {
        return RunUntil(
            [&] { return platform::ReadFile(browser.string() + ".arguments") == arguments; });
    }

    const std::filesystem::path browser = home.Path() / "explorer.exe";
    // Members are initialized before the constructor's body runs, so this keeps the search path
    // from before it is replaced.
    const std::string searchPath = std::getenv("PATH");
};

TEST_F(BrowserTest, TheFileBrowserGetsAPathAsOneArgument) {
    // The space, the quote and $HOME must arrive unsplit and unexpanded, with a single bar at the
    // end; just the slash becomes a backslash.
    Add<ShowInExplorer>().ShowDelayed("my shots/a\" $HOME.png");
    EXPECT_TRUE(BrowserGets("/select,my shots\\a\" $HOME.png|"));
}

TEST_F(BrowserTest, ShowingsWithoutEndStartOneBrowserAFrame) {
    auto& shower = Add<ShowInExplorer>();
    // All thousand calls fall into one frame, and the first wins: shot0 is shown and the rest are
    // dropped, not queued for later frames.
    for (int showing = 0; showing < 1000; ++showing) {
        shower.Show(fmt::format("shot{}.png", showing));
    }
    Step();
    EXPECT_TRUE(BrowserGets("/select,shot0.png|"));
    // After a step a showing is accepted again; the record now holds both starts in order.
    shower.Show("next.png");
    EXPECT_TRUE(BrowserGets("/select,shot0.png|/select,next.png|"));
}

// A showing of no frames needs no routine, so an object that is being switched off still shows.
TEST_F(BrowserTest, AShowingOfNoFramesIsNotRefusedOnTheWayOut) {
    // The deactivation itself calls ShowDelayed, at a moment when the object can no longer start a
    // routine.
    LoadOne<ShowInExplorer>(R"("ShowInExplorer": {"_frameDelay": 0}, "LifecycleEvent":
        {"_onDeactivate": [{"to": ":ShowInExplorer", "call": "ShowDelayed", "with": "shot.png"}]})");
    Step();
    Find("It").SetActive(false);
    EXPECT_TRUE(BrowserGets("/select,shot.png|"));
    EXPECT_EQ(log.Count("[RoutineHelper.StartRoutine] Can't start"), 0);
}

TEST_F(ToolsTest, ABlockedThreadMakesFramesSlow) {
    // Equal bounds fix the rate at 20, which is 50 ms a frame; the test asks for 30 ms to leave
    // some slack.
    LoadOne<BlockThread>(R"("BlockThread": {"_iFPSMin": 20, "_iFPSMax": 20})");
    const auto start = std::chrono::steady_clock::now();
    Step();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

TEST_F(ToolsTest, TheHighestIntAsTheHighestRateKeepsFramesFast) {
    // A single frame at the lowest rate of 1 would take a second, twice what all three frames are
    // allowed here.
    LoadOne<BlockThread>(R"("BlockThread": {"_iFPSMin": 1, "_iFPSMax": 2147483647})");
    const auto start = std::chrono::steady_clock::now();
    Step(3);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

TEST_F(ToolsTest, AFrameCountFromContentIsClampedBeforeItSizesTheAverage) {
    Recorder means(
        LoadOne<FrametimeCounter>(R"("FrametimeCounter": {"_nFrameAverage": 2000000000})")
            .FrametimeChanged());
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre(testing::HasSubstr("_nFrameAverage is 2000000000, which it takes only")));
    // One mean after 10,000 frames shows that the clamped count is at most 10,000 and more than
    // 5,000, as a smaller one would have given a second mean.
    Step(10'000);
    EXPECT_THAT(means.values, ElementsAre(testing::FloatNear(kFrame, 1e-6f)));
}

}
}
