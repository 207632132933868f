/*
 * Loads scenes from JSON text and asset files written by the tests, then checks the objects, the
 * wiring between them and the errors. Probes journal each call they get, so most tests clear the
 * journal, raise an event and compare the entries in order. Other tests push copies, scene loads
 * and nested calls past their bounds, or write numbers outside a range, and expect the scene to go
 * on with a single error for a whole run of refusals. Taking the errors empties the log, so a
 * later check for none covers only what came after.
 */
#include "platform/reflect/Property.h"
#include "platform/reflect/Wiring.h"
#include "platform/scene/AssetSource.h"
#include "platform/scene/Probe.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"

namespace orvanta {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

class SceneFile : public ProbeTest {
protected:
    SceneFile() {
        // The parameters come with defaults, so a use of the template may leave out any of them.
        // "Twin" names the child below, and "$listeners" stands inside a list: its entries are
        // joined to the wired calls, after the one to Twin.
        WriteAsset("pair.json", R"({
            "parameters": {"number": 1, "mood": null, "swatch": null, "listeners": []},
            "components": {"Probe": {"number": "$number", "mood": "$mood", "swatch": "$swatch",
                "other": "Twin", "counted": [{"to": "Twin", "call": "Take"}, "$listeners"]}},
            "children": [{"name": "Twin", "components": {"Probe": {}}}]})");
        // Names itself as the template of its own child, which can never be built to an end.
        WriteAsset("loop.json", R"({"children": [{"template": "loop"}]})");
    }
};

TEST_F(SceneFile, TemplatesTakeParametersOverridesAndSharedAssets) {
    // Each row of "each" makes one object, here Pair1 and Pair2. "${n}" puts the value into a
    // text, while "$n" alone passes the number itself. The override reaches the child inside the
    // template by its name.
    Load(R"({"assets": {"red": {"type": "Swatch", "color": "#ff0000"}}, "objects": [
        {"each": [{"n": 1}, {"n": 2}], "name": "Pair${n}", "template": "pair",
         "with": {"number": "$n", "swatch": "#red"},
         "overrides": {"Twin": {"components": {"Probe": {"mood": "Lively"}}}}},
        {"if": false, "name": "Never"}]})");

    const Probe& second = Get<Probe>("Pair2");
    EXPECT_EQ(second.number, 2);
    EXPECT_EQ(second.other, &Get<Probe>("Pair2/Twin"));
    EXPECT_EQ(second.other->mood, Probe::Mood::Lively);
    EXPECT_EQ(second.swatch->color, (Color{1, 0, 0, 1}));
    // "#red" is made once and shared: both pairs hold the same Swatch, not two equal ones.
    EXPECT_EQ(second.swatch.Get(), Get<Probe>("Pair1").swatch.Get());
    EXPECT_EQ(FindObject("Never"), nullptr);
}

TEST_F(SceneFile, WiringPicksOverloadsConvertsAndRunsBeforeCodeListeners) {
    Load(
        R"([{"name": "A", "template": "pair", "with": {"listeners": [{"to": "B", "call": "Scale"}]},
              "components": {"Probe": {"+counted": [
                  {"to": "B:Probe#late", "call": "Take", "with": "hello"},
                  {"to": "B", "call": "number"},
                  {"to": "Twin", "call": "SetActive", "with": false}]}}},
             {"name": "B", "components": {"Probe": {}, "Probe#late": {}}}])");
    // Drops the entries from loading, so that only the calls of the event remain.
    Probe::TakeJournal();
    Probe& a = Get<Probe>("A");
    a.counted.Add(&a, Overload<int>(&Probe::Take));
    a.counted.Raise(3);
    // The template's call comes first, then the one passed as a listener, then those that
    // "+counted" adds to the list instead of replacing it, and last the listener from code. The
    // int 3 becomes a float for Scale, and "hello" picks the text overload. The call to "number"
    // writes the field and leaves no entry, so it is checked below.
    ExpectJournal("Twin int 3", "B scale 3", "B text hello", "Twin deactivated", "A int 3");
    EXPECT_EQ(Get<Probe>("B").number, 3);
}

TEST_F(SceneFile, AWiringLoopIsCutForGoodAtTheBoundWithOneError) {
    // Each call raises the event again, which makes two calls: uncut, that would never end.
    Load(R"([{"name": "X", "components": {"Probe": {
        "counted": [{"call": "Take"}, {"call": "Take", "with": "second"}]}}}])");
    // The wiring names no target, so each probe calls itself, and the copy calls the copy. Both go
    // through the same checks, which shows that cutting the loop in one leaves the other's wiring
    // whole.
    Probe& copy = *Instantiate(Get<Probe>("X"));
    copy.Owner().SetName("Copy");
    for (Probe* probe : {&Get<Probe>("X"), &copy}) {
        const std::string name = probe->Owner().Name();
        probe->actions["int 1"] = [probe] { probe->counted.Raise(1); };
        probe->actions["int 2"] = [] { throw std::runtime_error("thrown"); };
        Probe::TakeJournal();
        // The exception leaves Raise before the second call is made. It must also take the nesting
        // count back down, or the next raise would start too deep; the depth of 1 below proves
        // that it does.
        EXPECT_THROW(probe->counted.Raise(2), std::runtime_error);
        TakeDeepestWiredNesting();
        probe->counted.Raise(3);
        EXPECT_THAT(Probe::TakeJournal(),
                    ElementsAre(name + " int 2", name + " int 3", name + " text second"));
        EXPECT_EQ(TakeDeepestWiredNesting(), 1);

        probe->counted.Raise(1);
        // Only the loop's own call is dropped: every raise on the way out goes on with its next
        // call, also the innermost, which is past the bound.
        std::vector<std::string> calls(kMaxWiredNesting, name + " int 1");
        // Were the bound 3, the raise from here and those by "int 1" would make three calls of
        // Take and a fourth raise, whose call is dropped. All four raises then make their second
        // call: three "int 1", four "text second".
        calls.insert(calls.end(), kMaxWiredNesting + 1, name + " text second");
        EXPECT_EQ(Probe::TakeJournal(), calls);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(fmt::format(
                                          "[Wiring] A loop in the wiring is cut {} calls deep: an "
                                          "event of {} calls Probe.Take on {}, which it no "
                                          "longer does",
                                          kMaxWiredNesting, probe->ToString(), probe->ToString())));
        EXPECT_EQ(TakeDeepestWiredNesting(), kMaxWiredNesting + 1);

        // The call that closed the loop is gone from the event, so nothing raises it again and no
        // second error comes.
        probe->counted.Raise(1);
        ExpectJournal(name + " text second");
    }
}

// Each object's event calls the next one: a cascade that ends goes through as deep as the bound,
// and one deeper is cut where it goes past, with an error that says so. The call that was dropped
// is made when the cascade starts nearer to it.
TEST_F(SceneFile, ACascadeThatEndsGoesThroughToTheNestingBound) {
    for (const int depth : {kMaxWiredNesting, kMaxWiredNesting + 1}) {
        std::string objects;
        // X0 to X(depth - 1) each call the next, and the last object, added below, has no wiring.
        // A raise on X0 therefore makes exactly depth calls if none is dropped.
        for (int i = 0; i < depth; ++i) {
            objects += fmt::format(
                R"({}{{"name": "X{}", "components": {{"Probe": {{"counted": [{{"to": "X{}", "call": "Take"}}]}}}}}})",
                i ? "," : "", i, i + 1);
        }
        Load("[" + objects + R"(, {"name": ")" + fmt::format("X{}", depth) +
             R"(", "components": {"Probe": {}}}])");
        for (int i = 0; i <= depth; ++i) {
            Probe& probe = Get<Probe>(fmt::format("X{}", i));
            // Passes the event on. Without this the cascade would end after its first call.
            probe.actions["int 1"] = [&probe] { probe.counted.Raise(1); };
        }
        Probe::TakeJournal();
        Get<Probe>("X0").counted.Raise(1);
        const std::size_t reached = Probe::TakeJournal().size();
        if (depth == kMaxWiredNesting) {
            EXPECT_EQ(reached, static_cast<std::size_t>(depth));
            EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
        } else {
            EXPECT_EQ(reached, static_cast<std::size_t>(kMaxWiredNesting));
            EXPECT_THAT(log.TakeErrors(),
                        ElementsAre(HasSubstr(
                            fmt::format("Wired calls nest too deep, {} calls", kMaxWiredNesting))));
            // Starting one object later, the same chain is just as deep as the bound. It reaches
            // the last object, so the call dropped before is still wired, unlike one that closes a
            // loop.
            Get<Probe>("X1").counted.Raise(1);
            EXPECT_EQ(Probe::TakeJournal().size(), static_cast<std::size_t>(kMaxWiredNesting));
            EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
        }
    }
}

TEST_F(SceneFile, ACopyPointsAtItsOwnPartsAndStillAtOutsiders) {
    Load(
        R"([{"name": "Maker", "components": {"Probe": {"other": {"template": "pair", "name": "Made",
                "with": {"number": 5, "listeners": [{"to": "Maker", "call": "Take"}]}}}}}])");
    // The object described inside the field has sent nothing to the journal: until it is copied,
    // none of its hooks run.
    ExpectJournal("Maker created", "Maker activated");

    // Copying a component copies its whole object and gives back the same component on the copy.
    const Probe& copy = *Instantiate(*Get<Probe>("Maker").other);
    ExpectJournal("Made created", "Made activated", "Twin created", "Twin activated");
    EXPECT_EQ(copy.number, 5);
    EXPECT_EQ(copy.other, &Get<Probe>("Made/Twin"));
    // The new name tells the copy's Twin from the original's. Maker lies outside what was copied,
    // so the copy goes on calling that very object.
    copy.other->Owner().SetName("OwnTwin");
    copy.counted.Raise(1);
    ExpectJournal("OwnTwin int 1", "Maker int 1");
}

// Two loads asked for in one frame are refused when the second comes to be activated, and the
// error names who asked for it then.
TEST_F(SceneFile, ARefusedSecondLoadOfTheBootSceneNamesWhoAskedForIt) {
    WriteAsset("scenes/index.json", R"(["shell", "test"])");
    WriteAsset("scenes/shell.json", R"({"objects": [{"name": "Kept", "persistent": true}]})");
    Load(R"([{"name": "Asker", "components": {"Probe": {}}}])");
    ASSERT_NE(Scenes::Load("shell", LoadSceneMode::Additive), nullptr);
    {
        // Makes Asker the one acting for this request only. It is over before the step, so the
        // name in the error must have been kept with the request.
        const Acting acting(&Get<Probe>("Asker"));
        ASSERT_NE(Scenes::Load("shell", LoadSceneMode::Additive), nullptr);
    }
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("asked for by Asker (Probe):")));
}

TEST_F(SceneFile, TheBootSceneLoadsOnceInARunWithOneError) {
    // The first scene in the index is the boot scene. The place in the list also serves as a
    // number, so Load(1) below means "test".
    WriteAsset("scenes/index.json", R"(["shell", "test"])");
    WriteAsset("scenes/shell.json", R"({"objects": [
        {"name": "Kept", "persistent": true, "children": [{"name": "Child"}]}, {"name": "Page"}]})");
    Load(R"([{"name": "Ground"}])");
    // Counts only the roots that outlive scenes. Child lies under Kept, and Page is not
    // persistent, so one load gives 1 and a second would give 2.
    const auto kept = [] { return World::Instance().PersistentScene().Roots().size(); };
    // Two asked for before the first has made its objects, then more once they are there.
    ASSERT_NE(Scenes::Load("shell", LoadSceneMode::Additive), nullptr);
    ASSERT_NE(Scenes::LoadAsync("shell", LoadSceneMode::Additive), nullptr);
    // Both requests were accepted, so the second can only be turned down while these frames run.
    Step();
    Step();
    EXPECT_EQ(kept(), 1u);
    // Now that the objects exist, each request gives null straight away, in either mode. The steps
    // spread the refusals over several frames, and the log still holds one error for all of them.
    for (const LoadSceneMode mode : {LoadSceneMode::Additive, LoadSceneMode::Single}) {
        EXPECT_EQ(Scenes::Load("shell", mode), nullptr);
        EXPECT_EQ(Scenes::LoadAsync("shell", mode), nullptr);
        Step();
    }
    EXPECT_EQ(kept(), 1u);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("[Scenes.Load] The scene \"shell\" is not loaded again, asked for by "
                            "code: it makes the objects that outlive every scene, once in a run"));
    // Other scenes load as often as they are asked for.
    EXPECT_NE(Scenes::Load(1, LoadSceneMode::Additive), nullptr);
    Step();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(SceneFile, AllTheLoadsOfASceneThatFailsToBuildFailAfterOneBuildAndOneErrorInAFrame) {
    // Content that asks again as each load fails keeps the bound on scenes at once full.
    WriteAsset("scenes/broken.json",
               R"({"objects": [{"components": {"Probe": {"other": "Nowhere"}}}]})");
    Load(R"([{"name": "Ground"}])");
    // The second round shows that an error is given again in a new frame, and that failed loads do
    // not keep their places.
    for (int frame = 0; frame < 2; ++frame) {
        std::vector<std::shared_ptr<SceneOperation>> loads;
        // The running scene takes one of the places, so this many loads just fit.
        for (int i = 0; i < Scenes::kMaxLoadedAtOnce - 1; ++i) {
            loads.push_back(Scenes::LoadAsync("broken", LoadSceneMode::Additive));
        }
        Step();
        // The operations are kept in the list, so their outcome can still be read after the step
        // that ended them.
        for (const auto& load : loads) {
            ASSERT_NE(load, nullptr);
            EXPECT_TRUE(load->IsDone() && load->Failed());
        }
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("scenes/broken.json"))) << frame;
    }
    EXPECT_EQ(Scenes::All().size(), 1u);
}

TEST_F(SceneFile, ACopyIntoAPlaceInsideItsOriginalIsRefusedWithOneError) {
    Load(R"([{"name": "Tree", "children": [{"name": "Branch", "children": [{"name": "Leaf"}]}]},
             {"name": "Ground"}])");
    // The original itself counts as a place inside it. Without the refusal, the copy would become
    // part of what is being copied.
    for (const std::string_view place : {"Tree", "Tree/Branch", "Tree/Branch/Leaf"}) {
        EXPECT_EQ(Instantiate(Find("Tree"), &Find(place).GetTransform()), nullptr) << place;
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(fmt::format(
                        "[Instantiate] Tree is not copied into {}, which lies inside it", place)));
    }
    EXPECT_EQ(Find("Tree").Hierarchy().size(), 3u);

    for (const std::string_view place : {"Tree", "Ground"}) {
        ASSERT_NE(Instantiate(Find("Tree/Branch"), &Find(place).GetTransform()), nullptr) << place;
    }
    // Branch and Leaf were copied once into Tree, which makes 3 + 2. The copy under Ground is not
    // counted here.
    EXPECT_EQ(Find("Tree").Hierarchy().size(), 5u);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(SceneFile, CopiesAndObjectsMadeInCodePastTheObjectBoundsAreRefusedWholeWithOneError) {
    Load(R"([{"name": "Copier", "components": {"Probe": {"counted": [{"call": "Take"}]}}}])");
    // A fifth of what one frame may make, so five copies fill a frame and the sixth must be
    // refused whole.
    constexpr std::size_t kTree = kMaxObjectsMadePerFrame / 5;
    SceneObject& tree = SceneObject::Create("Tree");
    tree.SetActive(false);
    for (std::size_t i = 1; i < kTree; ++i) {
        SceneObject::Create("Leaf", &tree.GetTransform());
    }
    std::vector<Ref<SceneObject>> copies;
    Probe& copier = Get<Probe>("Copier");
    // Runs inside a wired call of Copier, which is why the error names it and not "code". The loop
    // ends at the first copy that is refused.
    copier.actions["int 1"] = [&] {
        for (SceneObject* copy = Instantiate(tree); copy; copy = Instantiate(tree)) {
            copies.emplace_back(copy);
        }
    };
    const auto copyAll = [&] {
        const std::size_t before = copies.size();
        copier.counted.Raise(1);
        return copies.size() - before;
    };
    // Building the tree used up part of this frame's allowance. The copies need a fresh frame for
    // all five to fit.
    Step();
    TakeMostObjectsMadeInAFrame();

    // The frames that refuse one after the other tell the first refusal only.
    EXPECT_EQ(copyAll(), 5u);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(fmt::format("[Instantiate] Copier (Probe): Tree is not copied, as it "
                                        "would make more than {} objects in one frame",
                                        kMaxObjectsMadePerFrame)));
    Step();
    EXPECT_EQ(copyAll(), (kMaxObjectsAlive - ObjectsAlive()) / kTree);
    EXPECT_LE(TakeMostObjectsMadeInAFrame(), static_cast<int>(kMaxObjectsMadePerFrame));
    Step();
    EXPECT_EQ(copyAll(), 0u);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

    // Leaves a frame without a refusal, which ends the run of refusing frames, so the next refusal
    // is told again.
    Step(2);
    // Less room than one tree is left, so it is filled object by object. The fillers go under the
    // first copy, away from the one destroyed later.
    while (ObjectsAlive() < static_cast<int>(kMaxObjectsAlive)) {
        SceneObject::Create("Filler", &copies.front()->GetTransform());
    }
    EXPECT_THROW(SceneObject::Create("One"), Refused);
    // Create throws where Instantiate gives null, but both run into the same bound in the same
    // frame and share one error.
    EXPECT_EQ(Instantiate(tree), nullptr);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(fmt::format("[SceneObject.Create] code: no object \"One\" is made, as "
                                        "it would make more than {} objects alive",
                                        kMaxObjectsAlive)));
    EXPECT_LE(TakeMostObjectsAlive(), static_cast<int>(kMaxObjectsAlive));

    // What is destroyed makes room again.
    DestroyNow(copies.back());
    // A single step, so this frame follows directly on one that refused. The copy that no longer
    // fits after the first is then refused without a new error.
    Step();
    EXPECT_EQ(copyAll(), 1u);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(SceneFile, AFaultGivesOneErrorWithFileAndPlaceAndKeepsTheRunningScene) {
    // Puts the given fields on a Probe of an object X. Doubled braces are how the format string
    // writes a single one.
    const auto probe = [](std::string_view fields) {
        return fmt::format(R"([{{"name": "X", "components": {{"Probe": {}}}}}])", fields);
    };
    // Each case pairs a scene with a part of its error. A fault inside a template has to name the
    // template's file, while one in the scene itself names test.json and the path down to the
    // field.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[\n{]", "test.json: parse error at line 2"},
        {std::string(500, '['), "test.json: nested more than"},
        {R"([{"template": "loop"}])", "loop.json: Object/Object"},
        {R"([{"template": "../pair"}])", "test.json: the file \"../pair.json\" is missing"},
        {R"([{"template": "pair", "with": {"size": 1}}])", "pair.json has no parameter \"size\""},
        {R"([{"name": "X", "colour": 1}])", "test.json: X: unknown key \"colour\""},
        {R"([{"name": "X", "components": {"Nope": {}}}])", "test.json: X: unknown type \"Nope\""},
        {probe(R"({"nope": 1})"), "test.json: X: Probe: Probe has no field"},
        {probe(R"({"mood": "Grim"})"), "test.json: X: Probe: mood: \"Grim\" is no value"},
        {probe(R"({"other": "Y"})"), "test.json: X: Probe: other: there is no object \"Y\""},
        {probe(R"({"counted": [{"call": "Nope"}]})"), "counted: [0]: nothing on X has a handler"},
        {probe(R"({"counted": [{"call": "swatch"}]})"), "Probe.swatch does not take (int)"},
    };
    Load(R"([{"name": "Running"}])");
    for (const auto& [scene, message] : cases) {
        Load(scene);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(message)));
        // The scene is replaced only once the new one is good, so Running outlives every case.
        EXPECT_NE(FindObject("Running"), nullptr);
    }
    // Several cases have a Probe next to the fault, yet none got as far as its first hook.
    ExpectJournal();
}

/// Numbers that size work, each with a range.
struct Batch {
    int count = 1;

    static void Describe(TypeBuilder<Batch>& type) {
        // The range belongs to the nested type, and an error gives the path to it, as in
        // "batch.count".
        type.Field("count", &Batch::count).Range(1, 9);
    }
};

struct Batcher final : Component {
    int Rows() const { return rows; }
    void SetRows(int value) { rows = value; }
    void Make(int count, const std::string& what) {
        made.push_back(fmt::format("{} {}", count, what));
    }

    static void Describe(TypeBuilder<Batcher>& type) {
        // Each Range applies to the entry just before it. On a list it holds for every element,
        // and on a handler for its number, not its text.
        type.Field("count", &Batcher::count)
            .Range(1, 100)
            .Field("scale", &Batcher::scale)
            .Range(0.5, 4)
            .Field("sizes", &Batcher::sizes)
            .Range(0, 10)
            .Field("batch", &Batcher::batch)
            .Field("counted", &Batcher::counted)
            .Property("Rows", &Batcher::Rows, &Batcher::SetRows)
            .Range(0, 50)
            .Handler("Make", &Batcher::Make)
            .Range(1, 9);
    }

    // The initial values of the ranged numbers lie within their ranges, so a scene that leaves
    // them out gets no error.
    int count = 1;
    float scale = 1;
    std::vector<int> sizes;
    Batch batch;
    int rows = 0;
    std::vector<std::string> made;
    Event<int> counted;
};

class RangedSceneFile : public RuntimeTest {
protected:
    RangedSceneFile()
        : RuntimeTest([](TypeRegistry& types) {
              RegisterPlatformTypes(types);
              types.Add<Batcher>();
          }) {}
};

TEST_F(RangedSceneFile, ANumberOutOfItsRangeIsClampedWithOneErrorOnEveryPathThatWritesIt) {
    Load(R"([{"name": "B", "components": {"Batcher": {
        "count": 2000000000, "scale": -1e30, "sizes": [3, -7, 99], "batch": {"count": 0},
        "Rows": 2147483647, "counted": [{"call": "count"}, {"call": "Rows"},
            {"call": "Make", "with": [1000000, "constant"]}]}}}])");
    const Batcher& batcher = Get<Batcher>("B");
    const std::string who = batcher.ToString();
    // The given value is passed as text, as the message shows it the way it was written: an int in
    // full, the float as -1e+30.
    const auto error = [&](std::string_view what, std::string_view given, double lowest,
                           double highest) {
        return fmt::format("[Range] {}: {} is {}, which it takes only from {} to {}; it is clamped",
                           who, what, given, lowest, highest);
    };
    // Two elements of sizes are out of range, but only the first, -7, is reported. The constant
    // for Make is clamped while loading, before any call is made.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(error("count", "2000000000", 1, 100), error("scale", "-1e+30", 0.5, 4),
                            error("sizes", "-7", 0, 10), error("batch.count", "0", 1, 9),
                            error("Rows", "2147483647", 0, 50), error("Make", "1000000", 1, 9)));
    EXPECT_EQ(batcher.count, 100);
    EXPECT_EQ(batcher.scale, 0.5f);
    EXPECT_THAT(batcher.sizes, ElementsAre(3, 0, 10));
    EXPECT_EQ(batcher.batch.count, 1);
    EXPECT_EQ(batcher.rows, 50);

    // Wired writes and calls, a write through the property, and a copy.
    const_cast<Batcher&>(batcher).counted.Raise(-5);
    // Raise(-5) writes the fields wired to it, which clamps them to 1 and 0. Make takes its
    // constants instead of the event's value, already 9 by now, so it adds no error.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(error("count", "-5", 1, 100), error("Rows", "-5", 0, 50)));
    EXPECT_THAT(batcher.made, ElementsAre("9 constant"));
    EXPECT_EQ(batcher.count, 1);
    EXPECT_EQ(batcher.rows, 0);
    Property(Find("B").GetComponent<Batcher>(), "Rows").Set(51);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(error("Rows", "51", 0, 50)));
    EXPECT_EQ(batcher.rows, 50);

    // What is copied has been clamped already, so writing it to the copy finds nothing out of
    // range.
    const Batcher& copy = *Instantiate(batcher);
    EXPECT_EQ(copy.count, 1);
    EXPECT_EQ(copy.rows, 50);
    EXPECT_THAT(copy.sizes, ElementsAre(3, 0, 10));
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(SceneFile, PackagedAssetsLoadOnceAndPathsStayInTheirRoot) {
    WriteAsset("blue.json", R"({"color": [0, 0, 1]})");
    WriteFileAtomically(home.Path() / "secret.txt", "secret");
    AssetSource& assets = AssetSource::Packaged();

    const Shared<Swatch> blue = assets.Load<Swatch>("blue.json");
    // The second load gives the same object, not another one read from the file.
    EXPECT_EQ(assets.Load<Swatch>("blue.json").Get(), blue.Get());
    blue->Destroy();
    // A Shared turns false once its asset is destroyed, although it still refers to it. The next
    // load must not hand out that dead object again.
    EXPECT_FALSE(blue);
    EXPECT_TRUE(assets.Load<Swatch>("blue.json"));

    // Tries to leave the root by a step up and by an absolute path. The file does exist at the
    // absolute one, so nullopt there comes from where it lies, not from its absence.
    EXPECT_EQ(assets.Read("../secret.txt"), std::nullopt);
    EXPECT_EQ(assets.Read((home.Path() / "secret.txt").string()), std::nullopt);
}

}
}
