/*
 * Checks the still picture that stands in for the camera while an update is installed. Each test
 * loads a red card in front of a camera together with the packaged frozen-frame template, reports
 * update steps to FreezeCameraFrame, and reads pixels from the screen. Hiding the card after the
 * freeze is what tells the still from the live scene.
 */
#include "energy/staging/FreezeCameraFrame.h"

#include "energy/EnergyTypes.h"
#include "platform/render/camera/Camera.h"
#include "shell/UpdateLogicStepResult.h"
#include "support/RenderTest.h"

namespace orvanta {
namespace {

class FrozenFrame : public RenderTest {
protected:
    FrozenFrame() : RenderTest(RegisterEnergyTypes) {}

    /// The main camera looks at a red card; the still is made with the template's own taker
    /// unless the scene says otherwise.
    void LoadStill(const std::string& still = "{}") {
        Load(R"([{"name": "Eye", "components": {"NullCameraController": {},
            "Camera": {"ClearMode": "SolidColor", "Viewport": [0, 0.25, 1, 0.75]}}},
        {"name": "Manager", "components": {"CameraManagerInterface": {"_cameraControllers": ["Eye"],
            "_cameraControllerMain": "Eye", "_setMode": "AlwaysSetNonNull"}}},
        {"name": "Card", "position": [0.5, 0, 2], "components": {
            "MeshRenderer": {"Shape": "Quad", "Material": {"shader": "Unlit", "_Color": "#ff0000"}}}},
        {"name": "Still", "template": "templates/shell/frozen-frame", "components": )" +
             still + "}]");
    }

    void Report(UpdateLogicResult result) {
        Get<FreezeCameraFrame>("Still").HandleUpdateStep({.Result = result});
        Step(2);
    }
};

TEST_F(FrozenFrame, TakesTheCamerasPlaceWhileAnUpdateIsInstalled) {
    LoadStill();
    const auto isOnCard = [](int x) { return Pixel(x, 75).r > 0.5f; };
    // The card's right edge is at x = 119.
    const auto showsCard = [&] { return isOnCard(116) && !isOnCard(122); };
    Report(UpdateLogicResult::CheckInit);
    ASSERT_TRUE(showsCard());

    Report(UpdateLogicResult::UpdateInit);
    Find("Card").SetActive(false);
    // The same step is reported again with the card already gone. A still taken anew at this point
    // would be empty, so the first one has to be kept.
    Report(UpdateLogicResult::UpdateInit);
    EXPECT_FALSE(Get<platform::Camera>("Eye").Enabled());
    EXPECT_TRUE(showsCard());

    Report(UpdateLogicResult::UpdateFail);
    EXPECT_TRUE(Get<platform::Camera>("Eye").Enabled());
    // The live camera is back, and it sees no card because the card is still inactive.
    EXPECT_FALSE(isOnCard(116));
}

TEST_F(FrozenFrame, WithoutATakerTheCameraGoesOnShowingTheScene) {
    // The null replaces the taker that the template brings along. The camera must then stay on, or
    // nothing would be left to draw the scene.
    LoadStill(R"({"FreezeCameraFrame": {"_screenshotTaker": null}})");
    Report(UpdateLogicResult::UpdateInit);
    EXPECT_TRUE(Get<platform::Camera>("Eye").Enabled());
    EXPECT_FALSE(Find("Still/Screen").Active());
    EXPECT_GT(Pixel(116, 75).r, 0.5f) << "the card is still drawn";
}

}
}
