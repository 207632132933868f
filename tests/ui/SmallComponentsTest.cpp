/*
 * Exercises assorted small components, from canvas scaling and crisp text to padding, depth
 * sorting and tooltips, each in a scene of its own. The tests load JSON, drive it with frames,
 * pointer input or direct calls, and read the resulting state or the values a Recorder collected
 * from an event. Two of them instead measure how the cost of an operation grows with the number of
 * fonts or tooltips.
 */
#include "input_camera/controller/CameraManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/camera/Camera.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "ui/UiTest.h"
#include "ui/anchored/UIDepthSort.h"
#include "ui/layout/CalculateViewPadding.h"
#include "ui/panels/UIItemGeneral.h"
#include "ui/text/CrispyText.h"
#include "ui/tooltip/UIToolTipRenderer.h"

#include "support/Scaling.h"

#include <fmt/format.h>

namespace orvanta {
namespace {

using SmallComponentsTest = UiTest;

TEST_F(SmallComponentsTest, ACanvasTakesItsPlatformsResolutionAndTheMainCamera) {
    LoadUi(
        R"({"name": "Notice", "components": {"UISettingsNoProfile": {"ProfileChanged": [{"to": "Rows", "call": "SetActive"}]}}},
              {"name": "Rows", "active": false})",
        kFixedCamera +
            std::string(R"(, {"name": "Screen", "template": "templates/ui/screen", "components": {
        "UICanvasCameraSwitcher": {}, "UIPlatformDependantReferenceResolution": {"_platformResolutions": [
            {"_platform": "Android", "_v2Resolution": [1, 1]}, {"_platform": "Android", "_v2Resolution": [0.5, 0.5], "_bIsRelative": true},
            {"_platform": "IOS", "_v2Resolution": [2, 2]}]}}})"));
    Step();
    // The relative Android entry decides: 0.5 of 1280 by 720 gives 640 by 360. The absolute [1, 1]
    // entry before it is neither the result nor the base, which would have given 0.5 by 0.5.
    EXPECT_EQ(Get<CanvasScaler>("Screen").ReferenceResolution(), Vector2(640, 360));
    EXPECT_EQ(Get<Canvas>("Screen").GetCamera(), &Get<Camera>("Camera"));
    // "Rows" starts inactive, so being active now proves that ProfileChanged was raised and
    // reached it.
    EXPECT_TRUE(Find("Ui/Rows").Active());
    // With no main controller the canvas must let go of its camera and not keep the old one.
    CameraManager::Instance()->SetMainCameraController(-1);
    EXPECT_EQ(Get<Canvas>("Screen").GetCamera(), nullptr);
}

TEST_F(SmallComponentsTest, CrispyTextLiesOnWholePixelsAndCrispyFontSetsTheFilter) {
    LoadUi(
        R"({"name": "T", "rect": {"Offset": [0.3, 0.6]}, "components": {"CrispyText": {"Content": "Ab"}, "CrispyFont": {"_fonts": ["fonts/Inter.font"]}}})");
    for (const UiVertex& vertex : Ui<Text>("T").UpdateMesh(1).vertices) {
        // Vertices are local and the offset of 0.3 and 0.6 sits in the transform, so whole pixels
        // can be judged only in world space. The small tolerance absorbs float rounding.
        const Vector3 world = Ui<Transform>("T").TransformPoint({vertex.position, 0});
        EXPECT_LT(glm::distance(world, glm::round(world)), 1e-3f);
    }
    // The scene names no filter mode, so this is the component's default.
    EXPECT_EQ(Font::Default().GlyphTexture().Filter(), TextureFilter::Point);
}

// Each listed font was looked for among the listed ones as its filter was set.
TEST_F(SmallComponentsTest, CrispyFontSetsTheFiltersOfManyFontsLinearly) {
    const double growth = GrowthOverFourfold(3000, [&](int count) {
        std::string fonts;
        for (int index = 0; index < count; ++index) {
            // A count of n yields n fonts and n - 1 nulls, for example 5 entries for 3, so empty
            // entries have to be tolerated as well.
            fonts += index == 0 ? R"("fonts/Inter.font")" : R"(, "fonts/Inter.font", null)";
        }
        LoadUi(fmt::format(R"({{"name": "T", "rect": {{}}, "components": {{"CrispyFont": {{
            "_fonts": [{}], "_filterMode": "Smooth"}}}}}})",
                           fonts));
        return [this] {
            // Puts the filter back first, so that a repeated run has a change to make and the
            // check cannot pass on an earlier result.
            Font::Default().GlyphTexture().SetFilter(TextureFilter::Point);
            Ui<CrispyFont>("T").ApplyFont();
            EXPECT_EQ(Font::Default().GlyphTexture().Filter(), TextureFilter::Smooth);
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
}

TEST_F(SmallComponentsTest, SceneListsBlockPadAndSortTheirElements) {
    LoadUi(
        R"({"name": "Near", "rect": {"Anchor": "Right", "Width": 100}, "components": {"Text": {}}}, {"name": "Far"},
        {"name": "Lists", "components": {"UIBlockableMultiple": {"_bAutoFix": true, "_blockLists": [{"GOsBlocking": ["Near"]}]},
            "UIDepthSort2DCanvas": {}, "CalculateViewPadding": {}, "CalculateViewPaddingInterface": {}}})",
        kFixedCamera +
            std::string(
                R"(, {"name": "A", "position": [0, 0, 2]}, {"name": "B", "position": [0, 0, 9]})"));
    auto& near = Ui<RectTransform>("Near");
    // "Near" is 100 wide at the right edge, so on a 1280 wide screen it spans 1180 to 1280 and
    // covers x = 1250.
    EXPECT_TRUE(UIRaycaster::IsPointerBlocked({1250, 10}));

    Recorder padding(Ui<CalculateViewPadding>("Lists").CalculatedAbsolute());
    Ui<CalculateViewPaddingInterface>("Lists").Set(&near, CalculateViewPadding::Position::Right);
    Ui<CalculateViewPaddingInterface>("Lists").Calculate();
    // The right side is the third component. A single recorded value means that Set and Calculate
    // together raised the event once.
    EXPECT_THAT(padding.values, ElementsAre(Vector4(0, 0, 100, 0)));

    // "Near" follows A at depth 2 and "Far" follows B at depth 9. The closer one must end up last
    // among the three siblings, at index 2, to be drawn on top.
    Ui<UIDepthSort2DCanvas>("Lists").HandleItemAdd(&near, &Find("A").GetTransform());
    Ui<UIDepthSort2DCanvas>("Lists").HandleItemAdd(&Ui<Transform>("Far"),
                                                   &Find("B").GetTransform());
    Step(4);
    EXPECT_EQ(near.SiblingIndex(), 2);
}

TEST_F(SmallComponentsTest, APressedItemSwapsItsPictureTriggersItsAnimatorAndReportsItsPayload) {
    LoadUi(
        R"({"name": "Item", "components": {"Image": {}, "UIButtonExtendTransition": {"Clicked": [{"call": "Invoke"}]},
        "UIItemGeneral": {"_objectPayload": "."}, "Animator": {"States": [{"Name": "Down", "On": "Pressed", "Loop": true}]},
        "UIMultiStateTransition": {"_transitions": [{"m_Transition": "Animation", "m_Animator": "."},
            {"m_Transition": "SpriteSwap", "m_TargetGraphic": ".", "m_SpriteState": {"Pressed": "icons/sun.svg"}}]}}})");
    Recorder payloads(Ui<UIItemGeneral>("Item").OnInvoke());
    // The pointer must be over the item before the button goes down, since the press goes to what
    // lies under it.
    Hover({5, 5});
    MouseButton(true);
    // One press drives both transitions: the picture swap and the "Pressed" trigger that moves the
    // animator to "Down".
    EXPECT_NE(Ui<Image>("Item").ShownPicture(), nullptr);
    EXPECT_EQ(Ui<Animator>("Item").StateName(), "Down");
    MouseButton(false);
    EXPECT_EQ(Ui<Image>("Item").ShownPicture(), nullptr);
    // The click calls Invoke, which reports the payload; "." makes that the item's own object.
    EXPECT_THAT(payloads.values, ElementsAre(&Find("Ui/Item")));
}

TEST_F(SmallComponentsTest, AColliderHasATooltipToo) {
    LoadUi("", kFixedCamera + std::string(R"(,
        {"position": [0, 0, 5], "components": {"BoxCollider": {}, "UIToolTip": {"_sText": "a\\nb", "_fDelay": 0}}},
        {"components": {"UIToolTipRenderer": {"_templateToolTipDisplay": {"template": "templates/ui/tooltip"}}}})"));
    const UIToolTipDisplay& display = *UIToolTipRenderer::Instance()->Tooltip();
    // The screen centre, where the collider lies straight ahead of the camera.
    Hover({640, 360});
    Step(2);
    EXPECT_TRUE(display.Visible());
    // After JSON parsing the text holds a backslash and an n, which the tooltip turns into a real
    // line break.
    EXPECT_EQ(display.Text(), "a\nb");
    Hover({5, 5});
    EXPECT_FALSE(display.Visible());
}

TEST_F(SmallComponentsTest, AFrameOfManyTooltipsGrowsLinearlyWithTheirColliders) {
    const double growth = GrowthOverFourfold(150, [&](int count) {
        std::string objects = kFixedCamera;
        for (int index = 0; index < count; ++index) {
            // Even indexes stack up at the centre under the pointer, odd ones stand one unit
            // aside, so both hit and missed colliders add to the load.
            objects +=
                fmt::format(R"(, {{"position": [{}, 0, 5], "components": {{"BoxCollider": {{}},
                "UIToolTip": {{"_sText": "t{}"}}}}}})",
                            index % 2, index);
        }
        LoadUi("", objects);
        Hover({640, 360});
        // Runs one frame before the measured one, so that first-frame work stays out of the
        // result.
        Step();
        return [this] { Step(); };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
}

}
}
