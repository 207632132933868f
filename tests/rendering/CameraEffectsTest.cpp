/*
 * Runs camera effects on small scenes given as JSON and checks them by pixels, events and leftover
 * objects: cross-fades between views, mirroring floors, backgrounds, and render targets that
 * follow a size. The fade tests add items to the shared manager, advance time in steps of a
 * quarter second and read the blend at known moments. The floor tests go through both reflection
 * modes, once a frame and once for each camera. Several tests end by checking that the eye camera
 * is enabled again and that no helper objects stay on it.
 */
#include "platform/scene/Scenes.h"
#include "platform/ui/controls/Button.h"
#include "platform/window/Screen.h"
#include "rendering/EffectTest.h"
#include "rendering/crossfade/BlendRenderTextureManager.h"
#include "rendering/crossfade/BlendRenderTextureShader.h"
#include "rendering/effects/BackgroundTexture.h"
#include "rendering/effects/Blit.h"
#include "rendering/effects/ReflectiveFloorCamera.h"
#include "rendering/effects/RenderTextureFromResolution.h"

namespace orvanta {
namespace {

using namespace platform;

class CameraEffectsTest : public EffectTest {
protected:
    static std::string Controlled() { return R"("NullCameraController": {})"; }
    // Begins with a comma because it is appended to an object already in the scene's list. It
    // names Eye as a camera controller, so the eye needs the component from Controlled().
    static std::string Manager() {
        return R"(, {"name": "Manager", "components": {"BlendRenderTextureManager": {},
            "CameraManagerInterface": {"_cameraControllers": ["Eye"], "_cameraControllerMain": "Eye",
                                       "_setMode": "AlwaysSetNonNull"}}})";
    }

    // Changes the shared material, so the color stays until painted again. The fade callbacks rely
    // on this and paint the card red again after their view is drawn.
    void Paint(Color color) { Get<Renderer>("Card").SharedMaterial()->SetMainColor(color); }

    const std::string card = Shape("Card", "#ff0000", R"("position": [0, 0, 2])");
};

TEST_F(CameraEffectsTest, TheFloorMirrorsWhatIsAboveItAndNothingBelow) {
    for (const char* mode : {"PerCameraRender", "PerFrame"}) {
        SCOPED_TRACE(mode);
        // Only the last piece goes through fmt::format, which is why its braces are doubled and
        // those of the others are not.
        Show(
            Shape("Card", "#ff0000", R"("position": [0, 0, 5])") + "," +
                Shape("Cellar", "#00ff00", R"("position": [2, -2, 5])") + Manager() +
                fmt::format(R"(, {{"name": "Floor", "layer": 4, "position": [0, -1, 0], "scale": 40,
                    "components": {{"MeshRenderer": {{"Shape": "Plane", "Material": {{
                        "shader": "Vantori/ReflectiveFloor", "_Reflectivity": 1, "_Radius": 1000}}}},
                    "ReflectiveFloorAddMaterials": {{"_reflectiveFloorCamera": "Mirror", "_materials": [{{"_renderer": "."}}]}}}}}},
                    {{"name": "Mirror", "position": [0, -1, 0], 
                        "children": [{{"name": "Lens", "components": {{"Camera": {{"Enabled": false}}}}}}], "components": {{
                        "ReflectiveFloorCamera": {{"_mode": "{}", "_cameraReflection": "Lens", "_layerMaskReflect": 1,
                            "_fReflectHeightInv": 0, "_shaderRenderWorldHeight": "shaders/floor/WorldHeight.shader"}}}}}})",
                            mode),
            Controlled());
        Step();
        KeepPicture("floor");
        // The floor lies at y = -1, so the point -1.86 shows what is at 2 * -1 + 1.86 = -0.14, a
        // spot on the red card.
        const Vector3 mirrored = Eye().WorldToScreenPoint({0, -1.86f, 5});
        EXPECT_THAT(Pixel(mirrored.x, mirrored.y), IsColor(kRed, 0.02f));
        // Twenty pixels to the side the floor reflects nothing and stays black.
        EXPECT_THAT(Pixel(mirrored.x - 20, mirrored.y), IsColor(Color::Black()));

        // Stands the floor upright behind the scene, so that it shows the part of the reflection
        // above the horizon. Mirror stays at y = -1, and with it the plane of reflection.
        Find("Floor").GetTransform().SetPosition({0, 0, 20});
        Find("Floor").GetTransform().SetEulerAngles({-90, 0, 0});
        Step();
        // The green shape at y = -2 would be mirrored to y = 0, and this point to y = -2.14, which
        // lies on it. Black shows that things below the plane are cut from the reflection.
        const Vector3 clipped = Eye().WorldToScreenPoint({2, 0.14f, 5});
        EXPECT_THAT(Pixel(clipped.x, clipped.y), IsColor(Color::Black()));
    }
}

TEST_F(CameraEffectsTest, ASingleFadeIsHalfWayAtHalfTimeAndThenGone) {
    Show(card + Manager(), Controlled());
    int finished = 0;
    // The card is blue only while the helper renders, so the fade's picture is blue and the live
    // scene stays red.
    const auto render = [this](Object*, BlendItemSingleHelper* helper) {
        Paint(kBlue);
        helper->Render();
        Paint(kRed);
    };
    auto& manager = *BlendRenderTextureManager::Instance();
    // With a duration of 0 the first frame already shows the full blue, and the item has finished
    // by the time the next is added.
    manager.AddBlendItem(0, {nullptr, render}, {nullptr, [&] { ++finished; }});
    Step();
    EXPECT_THAT(CenterPixel(), IsColor(kBlue)) << "no duration is complete at once";

    manager.AddBlendItem(2, {nullptr, render}, {nullptr, [&] { ++finished; }});
    EXPECT_EQ(finished, 1);
    // Four steps of 0.25 make 1 of the 2 seconds, so red and blue mix evenly. Five more reach
    // 2.25, past the end, and the live red is back.
    Step(4, 0.25f);
    KeepPicture("cross-fade");
    EXPECT_THAT(CenterPixel(), IsColor({0.5f, 0, 0.5f}));
    Step(5, 0.25f);
    EXPECT_EQ(finished, 2);
    EXPECT_THAT(CenterPixel(), IsColor(kRed));
}

TEST_F(CameraEffectsTest, StackedFadesEndOldestFirstAndGiveTheCameraBack) {
    Show(card + Manager(), Controlled());
    std::string finished;
    // One callback paints the card before the item's view is drawn and the next paints it red
    // afterwards, so a color does not leak into another view. The last one notes the order of
    // finishing.
    const auto fadeTo = [&](Color color, char name) {
        BlendRenderTextureManager::Instance()->AddBlendItem(
            1, {nullptr, [this, color] { Paint(color); }}, {nullptr, [this] { Paint(kRed); }},
            {nullptr, [&finished, name] { finished += name; }});
    };
    fadeTo(kGreen, 'g');
    Step(2, 0.25f);
    // While fades are stacked the eye itself is switched off; it comes back on after the last one
    // ends.
    EXPECT_FALSE(Eye().Enabled());
    EXPECT_THAT(CenterPixel(), IsColor({0.5f, 0.5f, 0}));
    fadeTo(kBlue, 'b');
    Step(2, 0.25f);
    // At 1 second green is complete and blue, added half a second later, is half way. Red is fully
    // covered, which leaves an even mix of green and blue.
    EXPECT_THAT(CenterPixel(), IsColor({0, 0.5f, 0.5f}));
    Step(3, 0.25f);
    EXPECT_EQ(finished, "gb");
    EXPECT_TRUE(Eye().Enabled());
    // Whatever the stack hung below the eye must be gone as well.
    EXPECT_EQ(Find("Eye").GetTransform().ChildCount(), 0);
}

TEST_F(CameraEffectsTest, EveryStackedViewIsRestoredBeforeAnyFadeMovesOn) {
    Show(card + Manager(), Controlled());
    auto& manager = *BlendRenderTextureManager::Instance();
    std::vector<std::vector<float>> seen;
    // Takes a snapshot of the blend values of the whole stack whenever an item's view is restored.
    const auto blends = [&] {
        seen.emplace_back();
        for (const auto& item : manager.BlendItems()) {
            seen.back().push_back(item->BlendValue());
        }
    };
    manager.AddBlendItem(1, {}, {nullptr, blends}, {});
    Step(2, 0.25f);
    manager.AddBlendItem(1, {}, {nullptr, blends}, {});
    // Drops the snapshots from the frames with one item, so exactly one from each of the two items
    // is left after the next frame.
    seen.clear();
    Step(1, 0.25f);
    ASSERT_EQ(seen.size(), 2u);
    // Had a fade advanced between the two restores, its value would differ between the snapshots.
    EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(CameraEffectsTest, TheCameraForTheStackIsMadeOnceHoweverOftenWiringEmptiesItsField) {
    Show(card + Manager() +
             R"(, {"name": "Writer", "rect": {}, "components": {"Button": {"Clicked": [
        {"to": "/Manager:BlendRenderTextureManager", "call": "_cameraImageEffects", "with": null}]}}})",
         Controlled());
    for (int click = 0; click < 20; ++click) {
        // A click writes null into the manager's field, and the frame after it gives the manager
        // the chance to make another camera. It has to find the one it has.
        Get<Button>("Writer").Clicked().Raise();
        Step();
    }
    int made = 0;
    // Searches the roots of every scene, as the camera need not live in the one the test loaded.
    for (const Scene* scene : Scenes::All()) {
        made += static_cast<int>(
            std::ranges::count(scene->Roots(), "CameraImageEffect", &SceneObject::Name));
    }
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(Eye().Enabled());
}

TEST_F(CameraEffectsTest, SwitchedOffTheManagerEndsItsFadesAndTakesNewOnesWhenBack) {
    Show(card + Manager(), Controlled());
    auto& manager = *BlendRenderTextureManager::Instance();
    std::string finished;
    // Both are held as std::function because the loop's braced list needs a single type, and two
    // lambdas never share one.
    const std::function<void()> stacked = [&] {
        manager.AddBlendItem(1, {}, {}, {nullptr, [&finished] { finished += 'm'; }});
    };
    const std::function<void()> single = [&] {
        manager.AddBlendItem(
            1, {nullptr, [](Object*, BlendItemSingleHelper* helper) { helper->Render(); }},
            {nullptr, [&finished] { finished += 's'; }});
    };
    std::vector<std::string> switchedOff;
    for (const auto& start : {stacked, single}) {
        start();
        Step(2, 0.25f);
        // Half a second into a fade of one second, so an item is still running. Switching off must
        // finish it at once, not drop it.
        Find("Manager").SetActive(false);
        switchedOff.push_back(finished + (Eye().Enabled() ? " seen" : " dark"));
        Find("Manager").SetActive(true);
        start();
        // Six steps make 1.5 seconds, enough for the new fade to end by itself.
        Step(6, 0.25f);
    }
    // The stacked round logs m when switched off and m again after its second fade. The single
    // round then adds an s, giving mms at its own switching off and mmss at the end.
    EXPECT_THAT(switchedOff, testing::ElementsAre("m seen", "mms seen"));
    EXPECT_EQ(finished, "mmss");
    EXPECT_TRUE(Eye().Enabled());
    EXPECT_EQ(Find("Eye").GetTransform().ChildCount(), 0);
    EXPECT_EQ(Find("Eye").GetComponent<BlendRenderTextureShader>(), nullptr);
}

TEST_F(CameraEffectsTest, ABackgroundShowsBehindTheSceneInBothModes) {
    WriteAsset("sky.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2">
        <rect width="2" height="2" fill="#0ff"/></svg>)");
    for (const bool isSky : {true, false}) {
        Show(card, fmt::format(R"("Blit": {{}}, "BackgroundTexture": {{"_desiredMode": {},
            "_textureBackground": "sky.svg", "_colorBackground": "#ffff00"}})",
                               isSky ? 0 : 1));
        EXPECT_THAT(CenterPixel(), IsColor(kRed));
        // The cyan picture is multiplied by the yellow color: (0, 1, 1) times (1, 1, 0) is green.
        // The corner lies outside the card, so the background shows there.
        EXPECT_THAT(Pixel(5, 5), IsColor(kGreen));
        // Mode 0 works without image effects on the eye, while mode 1 leaves two.
        EXPECT_EQ(Find("Eye").GetComponents<ImageEffect>().size(), isSky ? 0u : 2u);
    }
}

TEST_F(CameraEffectsTest, BlitKeepsACopyAtTheScreensSize) {
    Show(card, R"("Blit": {})");
    Recorder targets(Get<Blit>("Eye").RenderTextureChanged());
    Screen::SetResolution(60, 90);
    Step();
    ASSERT_EQ(targets.Count(), 1);
    // Reading pixels works on the active target, so the copy is made active first. The point (30,
    // 45) is the middle of the new 60 by 90 size.
    Graphics::SetActiveTarget(targets.values[0]);
    EXPECT_THAT(Graphics::ReadPixels({30, 45, 1, 1}).Pixel(0, 0), IsColor(kRed));
    DestroyNow(&Get<Blit>("Eye"));
    // Destroying the component announces null, so listeners can let go of the target.
    EXPECT_EQ(targets.values.back(), nullptr);
}

TEST_F(CameraEffectsTest, ATargetFromAResolutionIsReplacedOnlyForANewSize) {
    Load(
        R"([{"name": "Target", "components": {"RenderTextureFromResolution": {"_fTextureScale": 0.5}}}])");
    auto& owner = Get<RenderTextureFromResolution>("Target");
    Recorder created(owner.OnRenderTextureCreated());
    Recorder destroyed(owner.OnRenderTextureDestroyed());
    // Half of one pixel would be less than a pixel; the size comes out as 2 by 2 instead.
    owner.CreateRenderTexture(Resolution{1, 1});
    EXPECT_EQ(created.values.back()->Size(), Vector2(2, 2));
    owner.CreateRenderTexture(Resolution{1919, 1080});
    // The scale of 0.5 turns 1919 by 1080 into 959.5 by 540, cut down to 959. The plain size is
    // taken unscaled and so equals it, and the target is kept.
    owner.CreateRenderTexture(959, 540);
    EXPECT_EQ(created.Count(), 2);
    EXPECT_EQ(destroyed.Count(), 1);

    // Past the largest side a target may have, the size keeps its shape, and asking again for it
    // keeps the target.
    owner.CreateRenderTexture(Resolution{65536, 32768});
    // Scaled, the size is 32768 by 16384. The longer side is limited to 16384 and the other is
    // halved with it, which keeps the ratio of 2 to 1.
    EXPECT_EQ(created.values.back()->Size(), Vector2(16384, 8192));
    owner.CreateRenderTexture(Resolution{65536, 32768});
    owner.CreateRenderTexture(32768, 16384);
    EXPECT_EQ(created.Count(), 3);
    owner.CreateRenderTexture(Resolution{1919, 1080});
    EXPECT_EQ(destroyed.Count(), 3);

    owner.ClearRenderTexture(kGreen);
    // Clearing must not leave the target active, or later drawing would go into it instead of the
    // screen.
    EXPECT_EQ(Graphics::ActiveTarget(), nullptr);
    Graphics::Blit(created.values.back(), nullptr);
    EXPECT_THAT(CenterPixel(), IsColor(kGreen));
}

TEST_F(CameraEffectsTest, ATargetIsMadeOnlyWhereSceneDataGivesItsEventAndIsAnnouncedOnceGone) {
    Load(R"([{"name": "Given", "components": {"RenderTextureFromResolution": {
                "_onRenderTextureCreated": []}}},
             {"name": "Absent", "components": {"RenderTextureFromResolution": {}}}])");
    for (const auto& [name, isMade] : {std::pair{"Given", true}, {"Absent", false}}) {
        SCOPED_TRACE(name);
        auto& owner = Get<RenderTextureFromResolution>(name);
        owner.CreateRenderTexture(8, 8);
        std::vector<bool> aliveWhenAnnounced;
        // The listener gets the pointer after the target is destroyed and may still ask it whether
        // it is alive.
        owner.OnRenderTextureDestroyed().Add(&owner, [&](RenderTexture* target) {
            aliveWhenAnnounced.push_back(target->IsAlive());
        });
        owner.CreateRenderTexture(16, 16);
        // Replacing the 8 by 8 target gives one announcement, with the target already gone.
        // Without the event in the scene data no target was made, so the list is empty.
        EXPECT_EQ(aliveWhenAnnounced, std::vector<bool>(isMade ? 1 : 0, false));
        // The listener refers to a vector local to this round, so it has to go before the round
        // ends.
        owner.OnRenderTextureDestroyed().RemoveAll(&owner);
    }
}

// The reflection that a floor renders once a frame draws a floor that renders for each camera,
// which renders for that reflection as well.
TEST_F(CameraEffectsTest, AFloorRenderedOnceAFrameLetsAFloorInItsViewRenderForIt) {
    Show(card + Manager() + R"(, {"name": "Once", "position": [0, -1, 0], "components": {
            "ReflectiveFloorCamera": {"_mode": "PerFrame", "_cameraReflection": "Once/Lens"}},
            "children": [{"name": "Lens", "components": {"Camera": {"Enabled": false}}}]},
        {"name": "Each", "position": [0, -1, 0], "components": {
            "ReflectiveFloorCamera": {"_mode": "PerCameraRender", "_cameraReflection": "Each/Lens"}},
            "children": [{"name": "Lens", "components": {"Camera": {"Enabled": false}}}]})",
         Controlled());
    const Camera* each = &Get<Camera>("Each/Lens");
    const Camera* once = &Get<Camera>("Once/Lens");
    Recorder<Camera*> scenes(Camera::SceneDrawn());
    // The first frame lets the floors set themselves up; only the draws of the second are counted.
    Step();
    scenes.values.clear();
    Step();
    EXPECT_EQ(std::ranges::count(scenes.values, once), 1);
    EXPECT_EQ(std::ranges::count(scenes.values, each), 2) << "for the eye and for the other lens";
}

TEST_F(CameraEffectsTest, TheFloorHasItsProxyAfterSwitchingModesWithinAFrame) {
    Show(R"({"name": "Mirror", "components": {"Camera": {"Enabled": false},
        "ReflectiveFloorCamera": {"_mode": "PerCameraRender", "_cameraReflection": "."}}})");
    auto& floor = Get<ReflectiveFloorCamera>("Mirror");
    floor.SetMode(ReflectiveFloorCamera::EReflectionMode::PerFrame);
    floor.SetMode(ReflectiveFloorCamera::EReflectionMode::PerCameraRender);
    // Both switches happened without a frame between them. A removal put off by the first one
    // would run in this step and must not take the new proxy.
    Step();
    EXPECT_TRUE(Find("Mirror").GetComponent<MeshRenderer>());
}

TEST_F(CameraEffectsTest, AFloorCameraOnTheVisibleFloorRefusesItInsteadOfRemovingItsRenderer) {
    for (const std::string_view mode : {"PerFrame", "PerCameraRender"}) {
        SCOPED_TRACE(mode);
        Show(fmt::format(R"({{"name": "Floor", "children": [{{"name": "Lens",
            "components": {{"Camera": {{"Enabled": false}}}}}}], "components": {{
            "MeshRenderer": {{"Shape": "Plane", "Material": {{}}}},
            "ReflectiveFloorCamera": {{"_mode": "{}", "_cameraReflection": "Lens"}}}}}})",
                         mode));
        auto& floor = Get<ReflectiveFloorCamera>("Floor");
        // Switching the mode after the refusal must not remove the floor's own renderer either.
        if (mode == "PerCameraRender") {
            floor.SetMode(ReflectiveFloorCamera::EReflectionMode::PerFrame);
        }
        EXPECT_TRUE(Find("Floor").GetComponent<MeshRenderer>());
        EXPECT_FALSE(floor.Enabled());
        // Exactly one error is expected, naming the object, and taking it leaves the log empty for
        // the next mode.
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Floor")));
    }
}

}
}
