/*
 * Checks when the hooks of components run and what they may do while they run. Probe components
 * write each hook to a journal, which ExpectJournal compares with the expected entries, and the
 * actions of a probe run test code inside a hook. Through these the tests create, destroy, switch
 * and throw at awkward moments. Destruction by Destroy and scene loads take effect at the end of a
 * frame, so a Step stands between the request and its result.
 */
#include "platform/scene/Probe.h"
#include "platform/scene/Scenes.h"

namespace orvanta {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

using Lifecycle = ProbeTest;

TEST_F(Lifecycle, HooksFollowExecutionOrderThenSceneOrder) {
    Load(R"([{"name": "A", "components": {"Probe": {}}},
             {"name": "Off", "components": {"Probe": {"Enabled": false}}},
             {"name": "Hidden", "active": false, "components": {"Probe": {}}},
             {"name": "Early", "components": {"EarlyProbe": {}}}])");
    // Early is last in the scene but goes first by its execution order. Off is created without
    // being activated, and Hidden, on an inactive object, is not even created.
    ExpectJournal("Early created", "Early activated", "A created", "A activated", "Off created");
    Step();
    ExpectJournal("Early first", "A first", "Early update", "A update");
    runtime->Quit();
    // Quitting and the hooks after it go by scene order, unlike the updates. Off was never
    // activated, so it is removed without being deactivated.
    ExpectJournal("A quitting", "Off quitting", "Early quitting", "A deactivated",
                  "Early deactivated", "A removed", "Off removed", "Early removed");
}

TEST_F(Lifecycle, AQuitAskedForWhileTheAppStartsIsKeptUntilTheRuntimeEnds) {
    // A signal may come after the window is open and before the runtime is made.
    runtime.reset();
    // No runtime exists at this point, so the request has to be kept outside of it. The first
    // Restart must take it over, and the second, which ends that runtime, must drop it.
    Runtime::RequestQuit();
    Restart();
    EXPECT_TRUE(Runtime::QuitRequested());
    Restart();
    EXPECT_FALSE(Runtime::QuitRequested());
}

TEST_F(Lifecycle, CreationIsReentrantAndAlreadyFindsTheComponent) {
    // The function passed to AddComponent runs before the created hook, which is what lets it set
    // an action for that hook.
    SceneObject::Create("Outer").AddComponent<Probe>([&](Probe& outer) {
        outer.actions["created"] = [&] {
            EXPECT_EQ(FindComponent<Probe>(), &outer);
            Add<Probe>("Inner");
        };
    });
    // Inner goes through its whole creation inside Outer's created hook, so Outer is activated
    // last.
    ExpectJournal("Outer created", "Inner created", "Inner activated", "Outer activated");
}

TEST_F(Lifecycle, AnObjectCanBeDestroyedAtOnceFromItsOwnCreationHook) {
    const Ref<SceneObject> object = &SceneObject::Create("Brief");
    object->AddComponent<Probe>(
        [&](Probe& probe) { probe.actions["created"] = [&] { DestroyNow(object); }; });
    Step();
    // The object is gone after its created hook, so neither an activation nor an update follows.
    ExpectJournal("Brief created", "Brief removed");
    EXPECT_FALSE(object);
    // A Ref to a destroyed object tests false but is not empty, which tells it from one that was
    // never set.
    EXPECT_FALSE(object.IsEmpty());
    EXPECT_EQ(FindObject("Brief"), nullptr);
}

TEST_F(Lifecycle, DeferredDestructionFindsTheObjectWholeAndCannotBeUndone) {
    Load(R"([{"name": "Parent", "components": {"Probe": {}},
              "children": [{"name": "Child", "components": {"Probe": {}}}]}])");
    const Ref<SceneObject> parent = &Find("Parent");
    // This runs while the parent is being destroyed. Its components must still be found, and
    // neither keeping it nor destroying it again may change the outcome.
    Get<Probe>("Parent/Child").actions["removed"] = [&] {
        EXPECT_TRUE(parent->GetComponent<Probe>());
        parent->KeepAcrossSceneLoads();
        DestroyNow(parent);
    };
    Destroy(parent);
    // Destroy alone leaves the object alive until the frame ends.
    EXPECT_TRUE(parent);
    Step();
    EXPECT_FALSE(parent);
    EXPECT_THAT(FindComponents<Probe>(), ElementsAre());
}

TEST_F(Lifecycle, AnUpdateMayDestroyTheNextComponentOrThrow) {
    Probe& first = Add<Probe>("First");
    const Ref<Probe> second = &Add<Probe>("Second");
    Add<Probe>("Third");
    // Gets the first updates over with, so the journal below holds plain updates.
    Step();
    Probe::TakeJournal();

    // Removes the component due next and then throws. The loop must pass over the gap and still
    // reach Third, and the error names the object and the component.
    first.actions["update"] = [&] {
        DestroyNow(second);
        throw std::runtime_error("broken");
    };
    Step();
    ExpectJournal("First update", "Second deactivated", "Second removed", "Third update");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken in First (Probe)")));
}

TEST_F(Lifecycle, ASwitchingOffHoldsWhateverItsHooksSwitchOn) {
    for (const char* hooked : {"Parent", "Parent/Child"}) {
        SCOPED_TRACE(hooked);
        Load(R"([{"name": "Parent", "components": {"Probe": {}},
                  "children": [{"name": "Child", "components": {"Probe": {}}}]}])");
        SceneObject& parent = Find("Parent");
        // The hook asks for the parent to be active again while it is being switched off. The
        // outer call must win, whether the hook sits on the parent or on the child.
        Get<Probe>(hooked).actions["deactivated"] = [&] { parent.SetActive(true); };
        Probe::TakeJournal();
        parent.SetActive(false);
        EXPECT_FALSE(parent.Active());
        EXPECT_FALSE(Find("Parent/Child").IsActiveInHierarchy());
        ExpectJournal("Parent deactivated", "Child deactivated");

        // With the action gone, an ordinary switch on must work, so the hold ends with the call
        // that made it.
        Get<Probe>(hooked).actions.clear();
        parent.SetActive(true);
        ExpectJournal("Parent activated", "Child activated");
    }
}

TEST_F(Lifecycle, ALoadWaitsForTheFrameEndAndTheLastRequestWins) {
    WriteAsset("scenes/a.json", R"({"objects": [{"name": "A", "components": {"Probe": {}}}]})");
    WriteAsset("scenes/b.json", R"({"objects": [{"name": "B", "components": {"Probe": {}}}]})");
    // Old is disabled, so it is removed without a deactivation. Kept is persistent, and its child
    // must count as persistent through it.
    Load(R"([{"name": "Old", "components": {"Probe": {"Enabled": false}}},
             {"name": "Kept", "persistent": true, "children": [{"name": "Child"}]}])");
    Step();
    Probe::TakeJournal();
    Recorder loaded(Scenes::Loaded());

    Scenes::Load("a");
    Scenes::Load("b");
    // Both requests are still waiting here. At the frame's end the second has replaced the first,
    // so nothing of A is created and the loaded event comes once.
    EXPECT_EQ(Scenes::Current().Name(), "test");
    Step();
    ExpectJournal("Old removed", "B created", "B activated");
    EXPECT_EQ(loaded.Count(), 1);
    EXPECT_TRUE(FindObject("Kept/Child")->IsPersistent());
}

TEST_F(Lifecycle, AnAsynchronousLoadCanBeHeld) {
    WriteAsset("scenes/next.json",
               R"({"objects": [{"name": "Next", "components": {"Probe": {}}}]})");
    const auto operation = Scenes::LoadAsync("next");
    operation->SetAllowSceneActivation(false);
    Step(10);
    // Held back, the load stops at 0.9 however many frames pass, and none of its objects can be
    // found.
    EXPECT_EQ(operation->Progress(), 0.9f);
    EXPECT_EQ(FindObject("Next"), nullptr);

    operation->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(Scenes::Current().Name(), "next");
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPlacementOfALeftHandedSpace) {
    Load(R"([{"name": "Turned", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
              "children": [{"name": "Child", "position": [1, 0, 0]}]}])");
    Transform& child = Find("Turned/Child").GetTransform();
    // The child's (1, 0, 0) becomes (2, 0, 0) by the scale, (0, 0, -2) by the quarter turn about
    // y, and (1, 0, -2) by the parent's position.
    EXPECT_LT(glm::distance(child.Position(), Vector3(1, 0, -2)), 1e-5f);
    // Without a parent the local values are the world values, so the child must take over the turn
    // of 90 and the scale of 2.
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3(1, 0, -2)), 1e-5f);
    EXPECT_NEAR(child.EulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(child.LocalScale(), Vector3(2));
}

TEST_F(Lifecycle, AnObjectHoldsABoundedNumberOfComponentsHoweverTheyCome) {
    // A hook that adds a component each frame is stopped at the bound, with one error, and the
    // frames go on.
    SceneObject& adder = SceneObject::Create("Adder");
    adder.AddComponent<Probe>(
        [&](Probe& probe) { probe.actions["update"] = [&] { adder.AddComponent<EarlyProbe>(); }; });
    // The Probe itself takes one of the 64 places, so 63 updates succeed and the other 37 are
    // refused.
    Step(100);
    EXPECT_EQ(adder.Components().size(), 64u);
    // Once in full, then as a count of repeats.
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre(HasSubstr("Adder (Probe): no component is added to Adder, as it holds 64"),
                    HasSubstr("(10 times so far)")));
    // Stops the adder, so that its refusals do not mix with the errors expected below.
    adder.SetActive(false);
    Probe::TakeJournal();

    // A scene file that gives one object more is refused whole.
    std::string components;
    for (int i = 0; i < 70; ++i) {
        // The number after # makes the keys of the JSON object differ, while the type stays Probe.
        components += fmt::format(R"({}"Probe#{}": {{}})", i == 0 ? "" : ", ", i);
    }
    Load(R"([{"name": "Crowded", "components": {)" + components + "}}]");
    EXPECT_EQ(FindObject("Crowded"), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no component is added to Crowded")));
}

}
}
