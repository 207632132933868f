/*
 * Drives the log console, the key overlay, the orbit target marker and curve drawing inside a
 * rendered 800 by 600 scene. A test loads a scene from JSON text, puts input into InputQueue and
 * lets frames pass with Step or Run, since queued input and new components take effect only as
 * frames run. Results are read both from the components' own lists and from pixels of the finished
 * picture, whose y counts from the bottom while GUI drawing counts from the top. The overlay tests
 * share a second fixture that brings the overlay up before the bindings it has to list.
 */
#include "core/graphics/Drawing.h"
#include "input_camera/InputCameraTypes.h"
#include "input_camera/diagnostics/CameraOrbitTargetVisualisation.h"
#include "input_camera/diagnostics/ConsoleWindow.h"
#include "input_camera/diagnostics/InputProcessorKeyUI.h"
#include "input_camera/input/InputProcessor.h"
#include "platform/input/InputQueue.h"
#include "platform/ui/controls/InputField.h"
#include "platform/window/Screen.h"
#include "support/RenderTest.h"
#include "support/Scaling.h"

namespace orvanta {
namespace {

using platform::InputQueue;
using testing::ElementsAre;

class Diagnostics : public RenderTest {
protected:
    Diagnostics() : RenderTest(RegisterInputCameraTypes) {
        // The pixel positions in the tests rest on this size, as does the 300 in Click, which is
        // half the height.
        platform::Screen::SetResolution(800, 600);
    }

    // One call moves the console one stage on: the first press shows it, the next makes it half
    // transparent and the third hides it. Press and release are queued together, and the console's
    // own binding is on the release.
    void PressConsoleKey() {
        InputQueue::Key(platform::KeyCode::BackQuote, true);
        InputQueue::Key(platform::KeyCode::BackQuote, false);
        Step(4);
    }

    /// From the top left of the console, which fills the lower half of the screen.
    void Click(float x, float y) {
        // Mouse positions count y from the bottom and the console's top edge is at 300, so
        // Click(20, 10) moves the pointer to (20, 290).
        InputQueue::MouseMove({x, 300 - y});
        // Frames pass before the button goes down, so the press finds the pointer already in
        // place.
        Step(2);
        InputQueue::MouseButton(platform::kPrimaryButton, true);
        InputQueue::MouseButton(platform::kPrimaryButton, false);
        Step(4);
    }
};

/// The overlay outlasts the scene of bindings, which comes once it listens.
class KeyOverlay : public Diagnostics {
protected:
    // The order of the steps matters. The overlay is loaded first and marked persistent, so the
    // second Load, which brings the console and the bindings, leaves it in place.
    KeyOverlay() {
        Load(R"([{"name": "Keys", "persistent": true, "components": {"InputProcessorKeyUI": {},
            "InputProcessorInterface": {"_keyRegistrationChanged": [{"call": "HandleKeyRegistrationChanged"}]}},
            "children": [{"name": "Inner"}]}])");
        // Falls between the overlay's load and its first frame. The overlay therefore never lists
        // this callback, although it shares BackQuote and the key-up state with the console's
        // binding, which is listed.
        InputProcessor::Instance()->RegisterKey(EKeyState::KeyStateUp, platform::KeyCode::BackQuote,
                                                early);
        Step();
        // F5 is bound twice for the same state and F6 once, which gives the tests one doubled key
        // and one plain key. Only the first F5 binding has a comment, so both forms of a listed
        // line occur.
        Load(R"([{"name": "Console", "components": {"ConsoleWindow": {}}},
          {"name": "Bindings", "components": {"InputProcessorKeySceneEvents": {"_items": [
            {"_keyCode": "F5", "_keyState": "KeyStateDown", "_sComment": "Rings", "_keyEvent": [{"call": "SetActive", "with": true}]},
            {"_keyCode": "F5", "_keyState": "KeyStateDown", "_keyEvent": [{"call": "SetActive", "with": true}]},
            {"_keyCode": "F6", "_keyState": "KeyStateDown", "_keyEvent": [{"call": "SetActive", "with": true}]}]}}}])");
        Step();
    }

    InputProcessorKeyUI& Overlay() { return Get<InputProcessorKeyUI>("Keys"); }

    // Opens the overlay when it is closed and closes it when it is open, but does neither while an
    // input field is being edited.
    void PressToggleKey() {
        InputQueue::Key(platform::KeyCode::F1, true);
        InputQueue::Key(platform::KeyCode::F1, false);
        Step(2);
    }

    /// Each key as "KEY: METHOD (COMMENT), ...".
    static std::vector<std::string> Listed(const InputProcessorKeyUI::Items& keys) {
        std::vector<std::string> lines;
        // A key whose bindings have all gone keeps its entry with an empty list, and comes out as
        // "F5: " with nothing after the colon.
        for (const auto& [key, items] : keys) {
            std::vector<std::string> calls;
            for (const InputProcessorKeyUI::InputProcessorKeyUIItem& item : items) {
                calls.push_back(item.Method() +
                                (item.Comment().empty() ? "" : " (" + item.Comment() + ")"));
            }
            lines.push_back(fmt::format("{}: {}", EnumName(key), fmt::join(calls, ", ")));
        }
        return lines;
    }

    /// Where the colour first fills so many pixels side by side below the row, reading from the
    /// top left. A key's button is the first such run of its background.
    static std::optional<Vector2> FirstPixel(Color color, int run = 8, int below = 600) {
        const platform::Picture screen = platform::Graphics::CaptureScreen();
        // Rows count from the bottom, so going down from below - 1 reads the picture from the top.
        // Rows at or above the given height are left out, which lets a caller search only beneath
        // something it has already found.
        for (int y = below - 1; y >= 0; --y) {
            for (int x = 0, length = 0; x < screen.Width(); ++x) {
                const Color pixel = screen.Pixel(x, y);
                // The differences of the three channels are added up and must stay under 0.03,
                // which leaves room for rounding to 8 bits: 0.75 is stored as 191 / 255, about
                // 0.749.
                const float off = std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) +
                                  std::abs(pixel.b - color.b);
                length = off < 0.03f ? length + 1 : 0;
                // The point returned is the last pixel of the run, not its first: a run of 8 that
                // starts at x = 10 gives x = 17. The length starts at 0 in each row, so a run
                // can't wrap round the edge of the screen.
                if (length == run) {
                    return Vector2(x, y);
                }
            }
        }
        return std::nullopt;
    }

    /// Registered before the overlay listened.
    const KeyEvent early{nullptr, [](platform::Object*, KeyEventArgs&) {}};
};

TEST_F(Diagnostics, TheConsoleShowsFiltersAndClearsTheLog) {
    Load(R"([{"name": "Console", "components": {"ConsoleWindow": {}}}])");
    ConsoleWindow& console = *platform::FindComponent<ConsoleWindow>();
    ConsoleWindowShared& core = *console.Core();
    PressConsoleKey();
    // Hits the button that clears the log. The three entries made next then have the indices 0, 1
    // and 2, on which the checks below rely.
    Click(20, 10);
    EXPECT_TRUE(CustomLog::Items().empty());

    Log::Info("first line\nsecond line");
    Log::Warning("careful");
    CustomLog::Log("thrown", LogType::Exception, "trace", 0, nullptr, nullptr);
    // Selects the first entry. The click lands at y = 250, so the pixel read at (700, 250) lies in
    // the same row further right and shows that the highlight spans it.
    Click(300, 50);
    KeepPicture("console");
    EXPECT_EQ(core.Selected().value().ShortText(), "first line\n...");
    EXPECT_THAT(Pixel(700, 250), IsColor({62 / 255.0f, 95 / 255.0f, 150 / 255.0f}));

    // Switches the warnings off, which takes out index 1 and leaves the message and the exception.
    Click(270, 30);
    EXPECT_THAT(core.ShownLogs(), ElementsAre(0, 2));
    // ShownLogs holds indices into the whole log and not positions among the visible rows. With
    // the plain messages hidden as well, the exception is still 2 and can be looked up in Logs()
    // with it.
    core.Channels().front().GroupOf(LogType::Log).shown = false;
    EXPECT_THAT(core.ShownLogs(), ElementsAre(2));
    EXPECT_THAT(ConsoleWindowShared::GetLogDetailText(core.Logs()[2]),
                testing::EndsWith("Channel: Default\n\ntrace"));

    PressConsoleKey();
    EXPECT_EQ(console.Alpha(), 0.5f);
    PressConsoleKey();
    EXPECT_FALSE(console.IsShown());
}

TEST_F(Diagnostics, ASecondConsoleRemovesItselfAndLeavesTheFirstWorking) {
    for (int scene = 0; scene < 2; ++scene) {
        Load(R"([{"name": "Console", "components": {"ConsoleWindow": {}}}])");
    }
    const std::vector<ConsoleWindow*> consoles = platform::FindComponents<ConsoleWindow>();
    // Stops the test on any other count, because the next lines read the first element.
    ASSERT_EQ(consoles.size(), 1u);
    // The removal of the surplus console must not cut the remaining one off from the log, so a
    // message written only now has to turn up as its last entry.
    Log::Info("still heard");
    EXPECT_EQ(consoles[0]->Core()->Logs().back().ShortText(), "still heard");
}

TEST_F(Diagnostics, TheOrbitTargetShowsAfterInputAndFades) {
    // Nearest and farthest are both 5 and the elevation is 0, so the view is fixed and the
    // marker's axes fall on known pixels. The curve keeps the marker fully visible up to 0.2 and
    // brings it to nothing at 0.3.
    Load(
        R"([{"name": "View", "template": "templates/orbit_preset", "with": {"elevation": 0, "lowest": 0, "nearest": 5, "farthest": 5}},
      {"name": "Rig", "template": "templates/orbit_camera", "with": {"preset": "View", "clear": "SolidColor"},
       "overrides": {"Camera": {"components": {"CameraOrbitTargetVisualisation": {
         "_fTargetVisTransparency": 1, "_animationCurveTargetVisVisibility": [[0.2, 1], [0.3, 0]]}}}}}])");
    Step();
    // Calls the handler directly instead of queuing input. Two frames later the marker is still on
    // the flat part of its curve: red to the right of the screen's centre (400, 300) and green
    // above it.
    Get<CameraOrbitTargetVisualisation>("Rig/Camera").HandleUserInput();
    Step(2);
    EXPECT_THAT(Pixel(500, 300), IsColor({1, 0, 0}));
    EXPECT_THAT(Pixel(400, 400), IsColor({0, 1, 0}));
    EXPECT_EQ(Find("CameraOrbitTargetVisualisation").GetTransform().LocalScale(), Vector3(0.25f));
    Run(0.5f);
    EXPECT_THAT(Pixel(500, 300), IsColor(Color::White()));
    // The marker is an object of its own, named after the component. Once faded it is switched
    // off, and not merely drawn with no opacity.
    EXPECT_FALSE(Find("CameraOrbitTargetVisualisation").Active());
}

TEST_F(Diagnostics, TheConsolesDividerMovesAndAPinLeavesOnlyItsBar) {
    Load(R"([{"name": "Console", "components": {"ConsoleWindow": {}}}])");
    const ConsoleWindowShared& core = *platform::FindComponent<ConsoleWindow>()->Core();
    const auto isDivider = IsColor({30 / 255.0f, 30 / 255.0f, 30 / 255.0f});
    PressConsoleKey();
    // The console is 300 pixels high and its divider starts halfway, just under y = 150.
    EXPECT_THAT(Pixel(700, 149), isDivider);
    InputQueue::MouseMove({700, 150});
    InputQueue::MouseButton(platform::kPrimaryButton, true);
    // Pulls the divider almost to the bottom of the screen. Nine tenths of 300 is 270 from the
    // console's top, which is 30 from the bottom, so the divider is found at y = 29.
    InputQueue::MouseMove({700, 1});
    InputQueue::MouseButton(platform::kPrimaryButton, false);
    Step(5);
    EXPECT_THAT(Pixel(700, 29), isDivider) << "it stops at nine tenths";

    Click(748, 30);
    KeepPicture("pinned-console");
    EXPECT_EQ(core.Position(), Rect(0, 0, 800, 20));
}

TEST_F(KeyOverlay, ListsTheBindingsItHearsOfUntilTheyGo) {
    ASSERT_THAT(Listed(Overlay().ItemsOnKeyDown()),
                ElementsAre("F5: HandleKey (Rings), HandleKey", "F6: HandleKey"));
    ASSERT_THAT(Listed(Overlay().ItemsOnKeyUp()), ElementsAre("BackQuote: HandleKeyToggleConsole"));
    EXPECT_THAT(Overlay().ItemsOnKeyPress(), testing::IsEmpty());
    const auto& console = Overlay().ItemsOnKeyUp()[0].second[0];
    EXPECT_EQ(console.Object(), "ConsoleWindow");
    EXPECT_EQ(console.Reference(), platform::FindComponent<ConsoleWindow>());
    // A binding from scene content is listed under the name of its item and has no object to point
    // at, so a reader of Reference() must expect null. The console's binding above has both.
    EXPECT_EQ(Overlay().ItemsOnKeyDown()[0].second[0].Object(), "InputProcessorKeySceneEventsItem");
    EXPECT_EQ(Overlay().ItemsOnKeyDown()[0].second[0].Reference(), nullptr);
    EXPECT_EQ(InputProcessorKeyUI::GetPath(Find("Keys/Inner").GetTransform()), "Keys / Inner");

    // Takes the callbacks out but leaves the keys F5 and F6 in the list, each with no items.
    platform::DestroyNow(&Find("Bindings"));
    EXPECT_THAT(Listed(Overlay().ItemsOnKeyDown()), ElementsAre("F5: ", "F6: "));

    const int logged = log.Count("Tried to remove callback (unnamed) but not found");
    // Two removals of a callback that the overlay doesn't hold follow: one from a key it lists and
    // one from a key it doesn't. Together they log one message, and neither adds an entry or
    // disturbs the console's.
    InputProcessor::Instance()->UnregisterKey(EKeyState::KeyStateUp, platform::KeyCode::BackQuote,
                                              early);
    Overlay().SetItem(false, EKeyState::KeyStatePress, platform::KeyCode::F9, early, {});
    EXPECT_EQ(log.Count("Tried to remove callback (unnamed) but not found"), logged + 1);
    EXPECT_THAT(Overlay().ItemsOnKeyPress(), testing::IsEmpty());
    EXPECT_THAT(Listed(Overlay().ItemsOnKeyUp()), ElementsAre("BackQuote: HandleKeyToggleConsole"));
}

// Each binding that goes was looked for in its key's list and taken out of it, at the front or at
// the back.
TEST_F(KeyOverlay, ManyBindingsOfOneKeyComeAndGoLinearly) {
    using enum EKeyState;
    // The outer lambda prepares the callbacks for a given count and returns the work to be
    // measured, so making the callbacks is not part of it.
    const double growth = GrowthOverFourfold(3000, [&](int count) {
        std::vector<KeyEvent> callbacks;
        for (int index = 0; index < count; ++index) {
            callbacks.emplace_back(nullptr, [] {});
        }
        return [this, callbacks = std::move(callbacks)] {
            InputProcessorKeyUI& overlay = Overlay();
            for (const KeyEvent& callback : callbacks) {
                overlay.SetItem(true, KeyStatePress, platform::KeyCode::F9, callback, "First");
            }
            // Each callback leaves from the front of the list and joins again at the back. After
            // the loop the old order is restored, but the comment "First" has been replaced by an
            // empty one throughout, which the check on the first item shows.
            for (const KeyEvent& callback : callbacks) {
                overlay.SetItem(false, KeyStatePress, platform::KeyCode::F9, callback, {});
                overlay.SetItem(true, KeyStatePress, platform::KeyCode::F9, callback, {});
            }
            ASSERT_EQ(overlay.ItemsOnKeyPress().size(), 1u);
            EXPECT_EQ(overlay.ItemsOnKeyPress()[0].second.size(), callbacks.size());
            EXPECT_EQ(overlay.ItemsOnKeyPress()[0].second[0].Comment(), "");
            // Goes backwards so that each removal hits the end of the list, the case the loop
            // above doesn't reach.
            for (auto callback = callbacks.rbegin(); callback != callbacks.rend(); ++callback) {
                overlay.SetItem(false, KeyStatePress, platform::KeyCode::F9, *callback, {});
            }
            EXPECT_TRUE(overlay.ItemsOnKeyPress()[0].second.empty());
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
}

// What the overlay lists of a binding that has gone holds no callback, even while nobody reads it.
TEST_F(KeyOverlay, ABindingThatGoesLetsGoOfItsCallbackUnread) {
    const long before = platform::Listener::LiveCount();
    for (int round = 0; round < 100; ++round) {
        // The callback dies at the end of each round. Were the overlay to keep a copy for a
        // removed item, the count of live listeners would be up to 100 higher at the end. The
        // lists are deliberately not read in between.
        const KeyEvent callback(nullptr, [] {});
        Overlay().SetItem(true, EKeyState::KeyStateDown, platform::KeyCode::F9, callback, {});
        Overlay().SetItem(false, EKeyState::KeyStateDown, platform::KeyCode::F9, callback, {});
    }
    EXPECT_EQ(platform::Listener::LiveCount(), before);
}

TEST_F(KeyOverlay, ItsKeyTypedIntoAFieldLeavesItClosed) {
    const Color plain{0.2f, 0.2f, 0.2f};
    Load(R"([{"name": "Ui", "rect": {}, "components": {"Canvas": {}}, "children": [{"name": "Field",
        "rect": {"Anchor": "BottomLeft", "Size": [100, 40]}, "components": {"Image": {}, "InputField": {}}}]}])");
    // The field is 100 by 40 in the bottom left corner, so (50, 20) is its centre and the touch
    // starts the editing.
    InputQueue::TouchBegin(0, {50, 20});
    Step();
    InputQueue::TouchEnd(0, {50, 20});
    Step();
    ASSERT_TRUE(platform::InputField::IsAnyEditing());
    PressToggleKey();
    EXPECT_FALSE(FirstPixel(plain));
    // Escape ends the editing. The frames after it must pass before the toggle key is pressed
    // again, or the key could still count as typed.
    InputQueue::Key(platform::KeyCode::Escape, true);
    InputQueue::Key(platform::KeyCode::Escape, false);
    Step(2);
    PressToggleKey();
    EXPECT_TRUE(FirstPixel(plain));
}

TEST_F(KeyOverlay, OpensWithItsKeyAndTintsADoubledKeyRedUntilOneIsSelected) {
    const Color plain{0.2f, 0.2f, 0.2f};
    const Color doubled{0.2f, 0, 0};
    const Color selected{0, 0.2f, 0};
    const Color item{0.75f, 0.75f, 1};
    Step();
    EXPECT_FALSE(FirstPixel(plain));
    PressToggleKey();
    KeepPicture("key-overlay");
    EXPECT_TRUE(FirstPixel(plain)) << "F6 and the back-quote key";
    // The place has to be kept now, because the button changes its colour once it is selected and
    // could no longer be found by the red.
    const std::optional<Vector2> f5 = FirstPixel(doubled);
    ASSERT_TRUE(f5);
    // One matching pixel is enough here, and only rows beneath the F5 button are searched.
    const auto listsItems = [&] {
        return FirstPixel(item, 1, static_cast<int>(f5->y)).has_value();
    };
    EXPECT_FALSE(listsItems());

    // The point found lies in the topmost row of the button, and y grows upwards, so two pixels
    // less moves the pointer inside it.
    InputQueue::MouseMove(*f5 + Vector2(0, -2));
    Step(2);
    InputQueue::MouseButton(platform::kPrimaryButton, true);
    InputQueue::MouseButton(platform::kPrimaryButton, false);
    Step(2);
    // Takes the pointer off the button into the corner, so that the colour read next is that of
    // the selection alone.
    InputQueue::MouseMove({799, 1});
    Step(2);
    KeepPicture("key-overlay-selected");
    EXPECT_FALSE(FirstPixel(doubled));
    EXPECT_TRUE(FirstPixel(selected));
    EXPECT_TRUE(listsItems());

    PressToggleKey();
    EXPECT_FALSE(FirstPixel(plain));
}

TEST_F(Diagnostics, ACurveIsDrawnThroughItsMiddle) {
    struct Curve : platform::Component, platform::GuiDrawer {
        void OnGui() override {
            // The arguments are the start, its control point, the end and its control point. The
            // middle is at x = (100 + 3 * 100 + 3 * 300 + 300) / 8 = 200 and y = (100 + 3 * 300 +
            // 3 * 300 + 100) / 8 = 250 from the top, which is 350 from the bottom. The pixel at
            // (200, 500) lies on the straight line between the ends and must stay clear.
            Drawing::BezierLine({100, 100}, {100, 300}, {300, 100}, {300, 300}, {0, 1, 0}, 6, true,
                                16);
        }
    };
    Add<Curve>();
    Step(2);
    EXPECT_THAT(Pixel(200, 350), IsColor({0, 1, 0}));
    EXPECT_THAT(Pixel(200, 500), testing::Not(IsColor({0, 1, 0})));
}

}
}
