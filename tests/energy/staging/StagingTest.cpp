/*
 * Exercises the components that stage the house: fades, cable animation, camera presets, viewport
 * changes, lights and button highlights. Each test loads its own small scene from JSON, calls a
 * component or changes the screen or input, lets frames pass, and reads the resulting materials,
 * cameras or objects. Many checks turn on which material a renderer holds, since a fade must alter
 * copies and leave shared assets as they are. Elsewhere the order of calls matters, as when
 * something is switched off or resized in the middle of its work.
 */
#include "content_framework/tools/ToolCamera.h"
#include "core/lifecycle/ScreenManager.h"
#include "energy/EnergyTest.h"
#include "energy/environment/EnvironmentMaterials.h"
#include "energy/indicators/Machine_Animation_ScrollUVs.h"
#include "energy/indicators/PowerSwitchScript.h"
#include "energy/staging/AnimatorPlayReverse.h"
#include "energy/staging/FadeObjectsHelper.h"
#include "energy/staging/SetProductTierLights.h"
#include "energy/staging/ViewportRectMod.h"
#include "energy/sun/SunSystem.h"
#include "input_camera/orbit/CameraOrbit.h"
#include "platform/animation/Animator.h"
#include "platform/input/InputQueue.h"
#include "platform/reflect/Property.h"
#include "platform/render/camera/Camera.h"
#include "platform/scene/AssetSource.h"
#include "platform/timeline/TimelineDirector.h"
#include "platform/window/Screen.h"
#include "rendering/visibility/ObjectVisibility2.h"
#include "shell/chapter/SetOrbitPresetByScreenRatio.h"

namespace orvanta {
namespace {

using platform::Material;
using platform::Renderer;

class Staging : public EnergyTest {
protected:
    // Returns the material the renderer holds, not a copy, so callers can compare addresses to see
    // who shares one. The renderer must have a material.
    Material& MaterialOf(std::string_view path) { return *Get<Renderer>(path).SharedMaterial(); }
};

TEST_F(Staging, AFadeStartsFromOpaqueAndWorksOnSharedCopies) {
    // Three renderers start with one material, but the fade lists only Roof and Ridge. Shed
    // carries the helper without being faded itself, which makes it the check that the original
    // stays untouched.
    Load(R"({"assets": {"tiles": {"type": "Material"}}, "objects": [
        {"name": "Roof", "components": {"MeshRenderer": {"Material": "#tiles"}},
         "children": [{"name": "Ridge", "components": {"MeshRenderer": {"Material": "#tiles"}}}]},
        {"name": "Shed", "components": {"MeshRenderer": {"Material": "#tiles"},
            "FadeObjectsHelper": {"_sceneObjects": ["Roof", "Roof/Ridge"], "_curve": "linear"}}}]})");
    Step();
    Get<FadeObjectsHelper>("Shed").FadeTo(0);
    Run(0.5f);
    EXPECT_NEAR(MaterialOf("Roof").MainColor().a, 0.5f, 0.02f);
    EXPECT_EQ(MaterialOf("Roof").Mode(), platform::SurfaceMode::Fade);
    // Both faded objects had the same material and now share the same copy, so one change of alpha
    // reaches both.
    EXPECT_EQ(&MaterialOf("Roof/Ridge"), &MaterialOf("Roof"));
    EXPECT_EQ(MaterialOf("Shed").MainColor().a, 1);

    // With 1.1 seconds gone, the fade is over. An object that ends at alpha 0 is switched off, and
    // an alpha of 1 takes its material back to the opaque mode.
    Run(0.6f);
    EXPECT_FALSE(Find("Roof").Active());
    Get<FadeObjectsHelper>("Shed").SetAlpha(1);
    EXPECT_EQ(MaterialOf("Roof").Mode(), platform::SurfaceMode::Opaque);

    // Switched off half-way, a fade ends where it was going.
    Get<FadeObjectsHelper>("Shed").FadeTo(0.2f);
    // Half-way from 1 to 0.2 the alpha is near 0.6, so the 0.2 read after switching off can come
    // only from the jump to the end.
    Run(0.5f);
    Find("Shed").SetActive(false);
    EXPECT_NEAR(MaterialOf("Roof").MainColor().a, 0.2f, 1e-5f);
    // Switching on again must not take up the old fade: the alpha stays at 0.2.
    Find("Shed").SetActive(true);
    Run(0.5f);
    EXPECT_NEAR(MaterialOf("Roof").MainColor().a, 0.2f, 1e-5f);
}

TEST_F(Staging, FadesFollowTheCameraOfAPresetSwitchedByIndex) {
    Load(
        R"([{"name": "Low", "template": "templates/orbit_preset", "with": {"elevation": 10, "distance": 4}},
        {"name": "High", "template": "templates/orbit_preset", "with": {"elevation": 50, "distance": 8}},
        {"name": "Rig", "template": "templates/orbit_camera", "with": {"preset": "Low"},
         "components": {"SwitchCameraOrbitPreset": {"cam": "Camera", "presets": ["Low", "High"]}}},
        {"name": "ByAngle", "components": {"FadeObjectsHelper": {}, "FadeByCameraAngleHelper": {
            "fadeObjectsHelper": ".", "transparencyMinAngle": 80, "transparencyMaxAngle": 20, "alphaValueMapping": "linear"}}},
        {"name": "ByDistance", "components": {"FadeObjectsHelper": {}, "FadeByCameraDistanceHelper": {
            "fadeObjectsHelper": ".", "minDistance": 5, "maxDistance": 9}}},
        {"name": "NoRange", "components": {"FadeObjectsHelper": {}, "FadeByCameraDistanceHelper": {
            "fadeObjectsHelper": ".", "minDistance": 5, "maxDistance": 5}}}])");
    Step(3);
    // An elevation of 10 lies below the 20 at which the alpha reaches 0. NoRange has equal limits,
    // which would mean a division by zero if its range were used, and it reports 1.
    EXPECT_EQ(Get<FadeObjectsHelper>("ByAngle").Alpha(), 0);
    EXPECT_EQ(Get<FadeObjectsHelper>("NoRange").Alpha(), 1);

    // Index 7 lies past the two presets and must leave the view at High. Its elevation of 50 gives
    // (50 - 20) / (80 - 20) = 0.5, and its distance of 8 gives (8 - 5) / (9 - 5) = 0.75.
    for (const int index : {1, 7}) {
        // This relies on the switch being the last component of the rig, after those from the
        // template.
        platform::Property(Find("Rig").Components().back(), "newPreset").Set(index);
        Step(3);
        EXPECT_NEAR(Get<FadeObjectsHelper>("ByAngle").Alpha(), 0.5f, 1e-3f);
        EXPECT_NEAR(Get<FadeObjectsHelper>("ByDistance").Alpha(), 0.75f, 1e-3f);
    }
}

TEST_F(Staging, ACableScrollsItsOwnMaterialOnlyWhilePowerFlows) {
    Load(R"({"assets": {"on": {"type": "Material"}, "off": {"type": "Material"}}, "objects": [
        {"each": [{"name": "FromPanel"}, {"name": "FromBattery"}], "name": "$name", "components": {
            "MeshRenderer": {"Material": "#off"},
            "Machine_Animation_ScrollUVs": {"_materialOn": "#on", "_materialOff": "#off"}}},
        {"name": "Switch", "components": {
            "PowerSwitchScript": {"_cableFromPanel": "FromPanel", "_cableFromBattery": "FromBattery"}}}]})");
    Get<PowerSwitchScript>("Switch").CheckCableFromPanel(0.1f);
    // One long frame of 0.3 seconds moves the texture by 0.03, a tenth of its width per second.
    Step(1, 0.3f);
    EXPECT_FLOAT_EQ(MaterialOf("FromPanel").TextureOffset("_MainTex").x, 0.03f);
    EXPECT_EQ(MaterialOf("FromBattery").Name(), "off");

    // Without power the cable goes back to the off material. The other cable was not driven, so
    // its offset must still be 0.
    Get<PowerSwitchScript>("Switch").CheckCableFromPanel(0);
    EXPECT_EQ(MaterialOf("FromPanel").Name(), "off");
    EXPECT_EQ(MaterialOf("FromBattery").TextureOffset("_MainTex").x, 0);
}

TEST_F(Staging, TheHouseCablesFadeInWhateverTheyAreSwitchedToMeanwhile) {
    Load(R"([{"name": "World", "template": "templates/house/world"},
        {"name": "Household", "template": "templates/house/household"},
        {"name": "Day", "components": {"TimeValueModel": {}}}])");
    Step();
    // The return type is spelled out because a lambda would otherwise return the component by
    // value.
    const auto cable = [&](const char* name) -> Machine_Animation_ScrollUVs& {
        return Get<Machine_Animation_ScrollUVs>(fmt::format("Household/Wiring/{}", name));
    };
    const auto alphaOf = [&](const char* name) {
        return MaterialOf(fmt::format("World/House/Cables/{}", name)).MainColor().a;
    };
    // As the house scene does: hidden from the first frame, faded in as the day opens.
    Get<ObjectVisibility2>("Household/CableFade").Hide();
    EXPECT_FALSE(Find("World/House/Cables").Active());
    // This cable enters the fade switched off and is switched on half-way, while Charger goes the
    // other way. Both change material during the fade and have to take on its current alpha;
    // FromPanel is left alone for comparison.
    cable("WashingMachine").SetActive(BoolEnum::False);
    Get<platform::TimelineDirector>("Household/CableFade").Play();

    Run(0.5f);
    EXPECT_TRUE(Find("World/House/Cables").Active());
    cable("WashingMachine").SetActive(BoolEnum::True);
    cable("Charger").SetActive(BoolEnum::False);
    for (const char* name : {"FromPanel", "WashingMachine", "Charger"}) {
        EXPECT_GT(alphaOf(name), 0.3f) << name;
        EXPECT_LT(alphaOf(name), 0.7f) << name;
    }
    // Fetches the material from the packaged model itself. Had the fade written to it instead of
    // to copies, its alpha would be about a half here.
    const Shared<Material> shared =
        platform::AssetSource::Packaged().Load<Material>("models/house.glb#Cable");
    EXPECT_EQ(shared->MainColor().a, 1) << "the model's own material is left alone";

    Run(0.6f);
    // After 1.1 seconds every cable must be fully opaque in mode as well as in alpha, including
    // the ones switched on the way.
    for (Renderer* renderer : Find("World/House/Cables").GetComponentsInChildren<Renderer>()) {
        EXPECT_EQ(renderer->SharedMaterial()->MainColor().a, 1) << renderer->Owner().Name();
        EXPECT_EQ(renderer->SharedMaterial()->Mode(), platform::SurfaceMode::Opaque);
    }
}

TEST_F(Staging, SmallHandlersActOnTheirNeighbours) {
    Load(R"([{"name": "Key", "tag": "LightMain", "components": {"Light": {}}},
        {"name": "Label"},
        {"name": "Eye", "components": {"Camera": {}}},
        {"name": "Bar", "rect": {"Height": 72}},
        {"name": "Box", "components": {"MeshRenderer": {"Material": {}},
            "FadeMaterialsHelper": {"blend_value": 0.25}, "TransparentOrder": {"renderQueue": 3100},
            "RealtimeGIObjectLight": {"_materialAccess": {"_renderer": "."}},
            "SetProductTierLights": {"_setMainLight": "False"},
            "ViewportRectMod": {"_camera": "Eye", "_rectTransform": "Bar"},
            "Animator": {"States": [{"Name": "Rest"}, {"Name": "Move", "On": "play"}]},
            "AnimatorPlayReverse": {"LabelKabelbaum": "Label"}}}])");
    Step(2);
    // The material's alpha and render queue were set during the frames before this call. Both are
    // read only afterwards, so they must survive the change of the glow.
    Get<RealtimeGIObjectLight>("Box").Next();
    Get<SetProductTierLights>("Box").SetLights();
    Get<AnimatorPlayReverse>("Box").PlayReverse();
    Step();

    EXPECT_EQ(MaterialOf("Box").MainColor().a, 0.25f);
    EXPECT_EQ(MaterialOf("Box").RenderQueue(), 3100);
    EXPECT_FALSE(Find("Key").Active());
    EXPECT_FALSE(Find("Label").Active());
    EXPECT_EQ(Get<platform::Animator>("Box").StateName(), "Move");
    // The bar of 72 takes a tenth of the screen's height, and the camera keeps the remaining 0.9
    // above it.
    EXPECT_EQ(Get<platform::Camera>("Eye").Viewport(), (Rect{0, 0.1f, 1, 0.9f}));
}

TEST_F(Staging, AViewportModLeavesNoListenerOnTheScreenWhenRemoved) {
    Load(R"([{"name": "Mod", "components": {"ViewportRectMod": {}}}])");
    Step();
    const platform::EventBase& resized = ScreenManager::Instance()->ResolutionChanged();
    // Other objects may listen too, so the test compares counts instead of expecting zero.
    // DestroyNow acts at once, which is why no frame has to pass before the second count.
    const std::size_t listening = resized.CodeListeners().size();
    platform::DestroyNow(&Get<ViewportRectMod>("Mod"));
    EXPECT_EQ(resized.CodeListeners().size(), listening - 1);
}

TEST_F(Staging, AViewportModFollowsAResizeThatCameWhileItWasOff) {
    Load(R"([{"name": "Eye", "components": {"Camera": {}}}, {"name": "Bar", "rect": {"Height": 72}},
        {"name": "Mod", "components": {"ViewportRectMod": {"_camera": "Eye", "_rectTransform": "Bar"}}}])");
    Step(2);
    const int height = platform::Screen::Height();
    Find("Mod").SetActive(false);
    // The height doubles while the mod is inactive, which halves the bar's share, for example from
    // 0.1 to 0.05. Switching the mod on again must work out the viewport afresh, as no further
    // resize follows.
    platform::Screen::SetResolution(platform::Screen::Width(), height * 2);
    Step(2);
    Find("Mod").SetActive(true);
    Step(2);
    EXPECT_NEAR(Get<platform::Camera>("Eye").Viewport().y, 72.0f / static_cast<float>(height * 2),
                1e-6f);
}

TEST_F(Staging, WiringSwitchesTheCameraToolAndAsksForTheDepth) {
    Load(R"([{"name": "Rig", "template": "templates/orbit_camera", "components": {
        "ToolCamera": {"_stateOnCreate": "Active"}, "ToolCameraInterface": {}, "FetchDepth": {},
        "LifecycleEventLite": {"_eventInvoked": [
            {"to": ":ToolCameraInterface", "call": "Active", "with": false}, {"call": "Fetch"}]}}}])");
    // The tool is still active before the first frame; only the lifecycle event, fired during the
    // step, turns it off. Checking both sides shows that the wiring made the change.
    ASSERT_TRUE(Get<ToolCamera>("Rig").IsActive());
    Step();
    EXPECT_FALSE(Get<ToolCamera>("Rig").IsActive());
    EXPECT_EQ(log.Count("[FetchDepth.Fetch] depth: 0.3"), 1);
}

TEST_F(Staging, TheStarsTurnWithTheSunButStayLevel) {
    Load(R"([{"name": "Stars", "components": {"StarAnimation": {"_transform": "."}}}])");
    Get<StarAnimation>("Stars").HandleSolarAnglesChanged({90, 30});
    // The 90 turns the stars to face along negative x. The 30 leaves no trace: the forward
    // direction keeps a height of 0.
    EXPECT_LT(glm::distance(Find("Stars").GetTransform().Forward(), Vector3(-1, 0, 0)), 1e-5f);
}

TEST_F(Staging, TheViewIsTheOneMadeForTheNearestScreenRatio) {
    Load(R"([{"name": "Rig", "template": "templates/orbit_camera"},
        {"name": "View", "template": "templates/house/view", "with": {"fov": 30, "squareFov": 45}}])");
    // 1200 by 900 is a ratio of 1.33 and selects the squarer view with 45 degrees; 1200 by 700 is
    // 1.71 and selects the one with 30. Running three seconds lets the camera arrive.
    for (const auto& [height, fieldOfView] : {std::pair{900, 45.0f}, {700, 30.0f}}) {
        platform::Screen::SetResolution(1200, height);
        Get<SetOrbitPresetByScreenRatio>("View").Set(false);
        Run(3);
        EXPECT_NEAR(Get<CameraOrbit>("Rig/Camera").FieldOfView(), fieldOfView, 0.01f);
    }
}

// A preset that lies nearer than its own nearest distance: the camera steps its target forward to
// keep that distance, which is no other move of the camera.
TEST_F(Staging, AViewNearerThanItsNearestDistanceIsChosenAgainOnAResize) {
    Load(R"([{"name": "Rig", "template": "templates/orbit_camera"},
        {"name": "View", "template": "templates/house/view",
         "with": {"fov": 30, "squareFov": 45, "distance": 10, "nearest": 18}}])");
    platform::Screen::SetResolution(1200, 700);
    Get<SetOrbitPresetByScreenRatio>("View").Set(false);
    Run(3);
    EXPECT_NEAR(Get<CameraOrbit>("Rig/Camera").FieldOfView(), 30, 0.01f);
    // Set is not called a second time: the resize alone has to bring in the squarer view.
    platform::Screen::SetResolution(1200, 900);
    Run(3);
    EXPECT_NEAR(Get<CameraOrbit>("Rig/Camera").FieldOfView(), 45, 0.01f);
}

TEST_F(Staging, ButtonsAreHighlightedOnceAfterTheIdleTime) {
    Load(R"([{"name": "Button", "components": {"HighlightCircleController": {"_idleTime": 2},
        "HighlightCircleItem": {"_animator": "."},
        "Animator": {"States": [{"Name": "Rest", "On": "rest"}, {"Name": "Ring", "On": "Animate"}]}}}])");
    auto& animator = Get<platform::Animator>("Button");
    // The idle time is 2 seconds: after 1.5 the button still rests, and after 2.5 it has been
    // highlighted.
    Run(1.5f);
    EXPECT_EQ(animator.StateName(), "Rest");
    Run(1);
    EXPECT_EQ(animator.StateName(), "Ring");

    // The animator is put back by hand so that another highlight would be visible. The key is
    // pressed and released in separate frames, and the 5 seconds after it are more than twice the
    // idle time, yet no ring may follow.
    animator.SetTrigger("rest");
    platform::InputQueue::Key(platform::KeyCode::A, true);
    Step();
    platform::InputQueue::Key(platform::KeyCode::A, false);
    Run(5);
    EXPECT_EQ(animator.StateName(), "Rest");
}

}
}
