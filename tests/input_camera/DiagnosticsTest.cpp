#include "core/graphics/Drawing.h"
#include "input_camera/InputCameraTypes.h"
#include "input_camera/diagnostics/CameraOrbitTargetVisualisation.h"
#include "input_camera/diagnostics/ConsoleWindow.h"
#include "platform/input/InputQueue.h"
#include "platform/window/Screen.h"
#include "support/RenderTest.h"

namespace orvanta {
namespace {

using platform::InputQueue;
using testing::ElementsAre;

class Diagnostics : public RenderTest {
protected:
    Diagnostics() : RenderTest(RegisterInputCameraTypes) {
        platform::Screen::SetResolution(800, 600);
    }

    void PressConsoleKey() {
        InputQueue::Key(platform::KeyCode::BackQuote, true);
        InputQueue::Key(platform::KeyCode::BackQuote, false);
        Step(4);
    }

    /// From the top left of the console, which fills the lower half of the screen.
    void Click(float x, float y) {
        InputQueue::MouseMove({x, 300 - y});
        Step(2);
        InputQueue::MouseButton(platform::kPrimaryButton, true);
        InputQueue::MouseButton(platform::kPrimaryButton, false);
        Step(4);
    }
};

TEST_F(Diagnostics, TheConsoleShowsFiltersAndClearsTheLog) {
    Load(R"([{"name": "Console", "components": {"ConsoleWindow": {}}}])");
    ConsoleWindow& console = *platform::FindComponent<ConsoleWindow>();
    ConsoleWindowShared& core = *console.Core();
    PressConsoleKey();
    Click(20, 10);
    EXPECT_TRUE(CustomLog::Items().empty());

    Log::Info("first line\nsecond line");
    Log::Warning("careful");
    CustomLog::Log("thrown", LogType::Exception, "trace", 0, nullptr, nullptr);
    Click(300, 50);
    KeepPicture("console");
    EXPECT_EQ(core.Selected().value().ShortText(), "first line\n...");
    EXPECT_THAT(Pixel(700, 250), IsColor({62 / 255.0f, 95 / 255.0f, 150 / 255.0f}));

    Click(270, 30);
    EXPECT_THAT(core.ShownLogs(), ElementsAre(0, 2));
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
    ASSERT_EQ(consoles.size(), 1u);
    Log::Info("still heard");
    EXPECT_EQ(consoles[0]->Core()->Logs().back().ShortText(), "still heard");
}

TEST_F(Diagnostics, TheOrbitTargetShowsAfterInputAndFades) {
    Load(
        R"([{"name": "View", "template": "templates/orbit_preset", "with": {"elevation": 0, "lowest": 0, "nearest": 5, "farthest": 5}},
      {"name": "Rig", "template": "templates/orbit_camera", "with": {"preset": "View", "clear": "SolidColor"},
       "overrides": {"Camera": {"components": {"CameraOrbitTargetVisualisation": {
         "_fTargetVisTransparency": 1, "_animationCurveTargetVisVisibility": [[0.2, 1], [0.3, 0]]}}}}}])");
    Step();
    Get<CameraOrbitTargetVisualisation>("Rig/Camera").HandleUserInput();
    Step(2);
    EXPECT_THAT(Pixel(500, 300), IsColor({1, 0, 0}));
    EXPECT_THAT(Pixel(400, 400), IsColor({0, 1, 0}));
    EXPECT_EQ(Find("CameraOrbitTargetVisualisation").GetTransform().LocalScale(), Vector3(0.25f));
    Run(0.5f);
    EXPECT_THAT(Pixel(500, 300), IsColor(Color::White()));
    EXPECT_FALSE(Find("CameraOrbitTargetVisualisation").Active());
}

TEST_F(Diagnostics, TheConsolesDividerMovesAndAPinLeavesOnlyItsBar) {
    Load(R"([{"name": "Console", "components": {"ConsoleWindow": {}}}])");
    const ConsoleWindowShared& core = *platform::FindComponent<ConsoleWindow>()->Core();
    const auto isDivider = IsColor({30 / 255.0f, 30 / 255.0f, 30 / 255.0f});
    PressConsoleKey();
    EXPECT_THAT(Pixel(700, 149), isDivider);
    InputQueue::MouseMove({700, 150});
    InputQueue::MouseButton(platform::kPrimaryButton, true);
    InputQueue::MouseMove({700, 1});
    InputQueue::MouseButton(platform::kPrimaryButton, false);
    Step(5);
    EXPECT_THAT(Pixel(700, 29), isDivider) << "it stops at nine tenths";

    Click(748, 30);
    KeepPicture("pinned-console");
    EXPECT_EQ(core.Position(), Rect(0, 0, 800, 20));
}

TEST_F(Diagnostics, ACurveIsDrawnThroughItsMiddle) {
    struct Curve : platform::Component, platform::GuiDrawer {
        void OnGui() override {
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
