/*
 * Checks how the application's managers are made, found, kept over scene loads and cleaned up,
 * with the HelperComponent hub at the centre. A plain manager brings the hub into being on its
 * first request, and the hub's end at quit is what cleans the managers up. Scenes are loaded from
 * short texts, often an empty one, to see what outlives the scene before. A Ref turns false once
 * its object is destroyed, which is how the tests tell survival from replacement.
 */
#include "core/CoreTypes.h"
#include "core/components/EngineObjectMethods.h"
#include "core/event/ArgumentEventAdaptors.h"
#include "core/lifecycle/HelperComponent.h"
#include "core/lifecycle/ScreenManager.h"
#include "core/lifecycle/SingletonPlain.h"
#include "support/RuntimeTest.h"

namespace orvanta {
namespace {

using platform::SceneObject;

// Registers the core types with the runtime, so that the scene texts below can name components
// such as HelperComponent.
class Singletons : public RuntimeTest {
protected:
    Singletons() : RuntimeTest(RegisterCoreTypes) {}
};

// One empty type for each kind of manager: one that is no component, one made on request for the
// current scene, and one that exists only where it was placed but outlives scenes.
struct Registry : SingletonPlain<Registry> {};
struct PerScene : SingletonComponentNonNullableNonPersistent<PerScene> {};
struct Optional : SingletonComponentNullablePersistent<Optional> {};

TEST_F(Singletons, APlainOneMakesTheHubAndIsForgottenAtQuit) {
    // The query never creates, so it returns null here; Instance on the next line does create.
    EXPECT_EQ(Registry::InstanceQuery(), nullptr);
    const Registry* registry = Registry::Instance();
    Load("[]");
    EXPECT_EQ(Registry::Instance(), registry);
    EXPECT_NE(platform::FindObject("HelperComponent"), nullptr);

    // The listener runs in the middle of quitting, when a request must already return null, so
    // that no manager comes back to life while the others are being cleaned up.
    HelperComponent::Instance()->ApplicationQuitEvent().Add(nullptr, [] {
        EXPECT_TRUE(HelperComponent::ApplicationIsQuitting());
        EXPECT_EQ(Registry::Instance(), nullptr);
    });
    runtime->Quit();
    EXPECT_EQ(log.Count("[SingletonPlain.Cleanup] Registry"), 1);
    EXPECT_EQ(Registry::Instance(), nullptr);
}

// A manager whose constructor asks for another began first, so it is cleaned up first.
struct Inner : SingletonPlain<Inner> {
    void Cleanup() override {
        // Noted before the base's Cleanup runs, so the list shows the order in which clean-up
        // reaches each manager.
        order.push_back("Inner");
        SingletonPlain::Cleanup();
    }
    // Shared by Inner and Outer and kept between tests, so a test that reads it has to clear it
    // first.
    static inline std::vector<std::string> order;
};
struct Outer : SingletonPlain<Outer> {
    // Inner is complete before Outer is, yet Outer's construction began earlier, and it is the
    // beginning that counts.
    Outer() { Inner::Instance(); }
    void Cleanup() override {
        Inner::order.push_back("Outer");
        SingletonPlain::Cleanup();
    }
};

// Nothing shipped places a hub, but content may.
TEST_F(Singletons, AHubThatASceneHeldEndsWithItAndTheAppsManagersGoOn) {
    // In the first round the app's hub exists before the scene brings a second one; in the second
    // round the placed hub is the first there is.
    for (const bool hubFirst : {true, false}) {
        SCOPED_TRACE(hubFirst ? "beside the app's hub" : "before any request");
        Restart();
        if (hubFirst) {
            Registry::Instance();
        }
        Load(R"([{"name": "Placed", "components": {"HelperComponent": {}}}])");
        Load("[]");
        // The placed hub has gone with its scene, but that must not pass for the application
        // quitting, or each later request would return null.
        EXPECT_FALSE(HelperComponent::ApplicationIsQuitting());
        EXPECT_NE(Outer::Instance(), nullptr);
        EXPECT_NE(Registry::Instance(), nullptr);
    }
}

// The hub is held on alone, so content that put one on an object of its own beside other things
// may still switch that object off and change it, while the app's hub goes on.
TEST_F(Singletons, AHubThatSharesAnObjectIsNotTheAppsAndLeavesTheObjectFree) {
    // Neither placed hub stands alone: one has another component beside it, the other a child
    // below it. Instance therefore has to return a hub on an object of its own.
    Load(R"([{"name": "Shared", "components": {"HelperComponent": {}, "EngineObjectMethods": {}}},
             {"name": "Parent", "components": {"HelperComponent": {}}, "children": [{"name": "Child"}]}])");
    const Ref<HelperComponent> hub = HelperComponent::Instance();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->Owner().Name(), "HelperComponent");

    DestroyNow(Find("Shared").GetComponent<EngineObjectMethods>());
    Find("Shared").SetActive(false);
    DestroyNow(&Find("Parent/Child"));
    Find("Parent").SetActive(false);
    Step();
    EXPECT_TRUE(hub->IsActiveAndEnabled());
    EXPECT_FALSE(HelperComponent::ApplicationIsQuitting());
}

// Adds one to counted each time a frame resumes it and ends at the given number. It holds counted
// by reference, so the caller's variable must outlive the routine.
Routine CountFrames(int frames, int& counted) {
    for (; counted < frames; ++counted) {
        co_await NextFrame();
    }
}

// Others run their work on the hub and listen to its frames, so content that reaches the hub by
// its path may neither switch it off nor destroy it; each such call is refused with an error.
TEST_F(Singletons, ContentCanNeitherSwitchOffNorDestroyTheHub) {
    for (const std::string handler :
         {"ToggleSetActive", "ToggleComponentEnabled", "SceneObjectDestroy",
          "SceneObjectDestroyImmediate", "ComponentDestroy", "ComponentDestroyImmediate",
          "ComponentDestroyDeleteEmptySceneObject"}) {
        SCOPED_TRACE(handler);
        Restart();
        const Ref<HelperComponent> hub = HelperComponent::Instance();
        int routineFrames = 0;
        int frameEvents = 0;
        // The routine and the listener start before the refused call, so their counts show that
        // the hub's work went on without a gap.
        hub->StartRoutine(CountFrames(5, routineFrames));
        hub->FrameUpdateEvent().Add(nullptr, [&] { ++frameEvents; });
        // Handlers with Component in their name take a path to the component, after the colon; the
        // others take the object's path.
        const std::string target = handler.find("Component") == std::string::npos
                                       ? "/HelperComponent"
                                       : "/HelperComponent:HelperComponent";
        Load(R"([{"name": "It", "components": {"EngineObjectMethods": {},
            "BoolArgumentEventFlip": {"_onBool": [{"call": ")" +
             handler + R"(", "with": ")" + target + R"("}]}}}])");
        Get<BoolArgumentEventFlip>("It").HandleBool(true);
        Step(5);
        ASSERT_TRUE(hub);
        EXPECT_TRUE(hub->IsActiveAndEnabled());
        EXPECT_EQ(routineFrames, 5);
        EXPECT_EQ(frameEvents, 5);
        EXPECT_FALSE(HelperComponent::ApplicationIsQuitting());
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                          "It (EngineObjectMethods): HelperComponent keeps the "
                                          "app running and stays as it is")));
    }
}

TEST_F(Singletons, QuitCleansUpInTheOrderConstructionBegan) {
    // The list is static and another test makes an Outer as well, so entries may be left from
    // there.
    Inner::order.clear();
    Outer::Instance();
    runtime->Quit();
    EXPECT_THAT(Inner::order, testing::ElementsAre("Outer", "Inner"));
}

TEST_F(Singletons, EachKindMeetsASceneLoadInItsOwnWay) {
    EXPECT_EQ(Optional::Instance(), nullptr);
    // Optional starts below a parent because only a root object can outlive the scene; the manager
    // has to move it out, and logs that once.
    SceneObject& parent = SceneObject::Create("Parent");
    const Ref<Optional> placed =
        &SceneObject::Create("Placed", &parent.GetTransform()).AddComponent<Optional>();
    EXPECT_EQ(Optional::Instance(), placed);
    EXPECT_EQ(log.Count("rooting Optional @ Placed"), 1);
    const Ref<PerScene> first = PerScene::Instance();

    Load("[]");
    EXPECT_TRUE(placed);
    // The manager of the scene is destroyed with it, and the next request makes a new one.
    EXPECT_FALSE(first);
    EXPECT_NE(PerScene::Instance(), nullptr);
}

TEST_F(Singletons, ADuplicateRemovesItselfAndLocksRequests) {
    const ScreenManager* first = ScreenManager::Instance();
    const Ref<SceneObject> duplicate = &Add<ScreenManager>().Owner();
    Step();
    // The whole object goes, not just the component, while the first instance stays in place
    // although requests are now marked as ignored.
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(ScreenManager::Instance(), first);
    EXPECT_TRUE(ScreenManager::IgnoreRequests());
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Multiple instances")));
}

TEST_F(Singletons, DestroyReopensRequests) {
    const Ref<ScreenManager> first = ScreenManager::Instance();
    ScreenManager::Destroy();
    // No Step is needed: the instance is gone as soon as Destroy returns, and the next request
    // makes another.
    EXPECT_FALSE(first);
    EXPECT_NE(ScreenManager::Instance(), nullptr);
}

TEST_F(Singletons, TheScreenManagerReportsTheFirstFrameAndEachChangeOnce) {
    ScreenManager& screen = *ScreenManager::Instance();
    Recorder changes(screen.ResolutionChanged());
    // Before the first frame the width is a placeholder of 1, not the real size.
    EXPECT_EQ(screen.ScreenWidth(), 1);
    Step(3);
    platform::Screen::SetResolution(800, 400);
    Step(3);
    // Six frames have passed but only two reports came, one for the first frame and one for the
    // change to 800 x 400, whose ratio is 2.
    ASSERT_EQ(changes.Count(), 2);
    EXPECT_EQ(std::get<1>(changes.values[1]), ResolutionExtended(800, 400, false));
    EXPECT_EQ(screen.ScreenWidthHeightRatio(), 2);
}

}
}
