/*
 * Drives scenes to the bounds on nesting depth and on live components, and through copies that
 * would go round in a ring or fail halfway. The tests build objects in code or from JSON, try the
 * step that goes too far, then look at what the call gives back, at the log and at the counts of
 * what is alive. Depending on the call, a refusal shows as a null copy, an unchanged parent or a
 * Refused exception. Taking errors or a peak value also empties it, so a check covers only what
 * happened since the last take.
 */
#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "support/RuntimeTest.h"

namespace orvanta {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

/// Copies the object that its field names under itself, once, as a list copies its row.
struct Copier final : Component {
    void FirstUpdate() override {
        // With checks set, a ring is caught here: original comes back empty, so nothing is copied
        // below and Instantiate logs no second error. With checks off, Instantiate itself has to
        // refuse.
        if (checks) {
            DropOriginalHolding(original, &GetTransform(), *this, "original");
        }
        if (SceneObject* copy = original ? Instantiate(*original, &GetTransform()) : nullptr) {
            // The templates of the ring test are inactive, and so are their copies at first.
            // Unless the copy is activated, the Copier inside it never gets its own FirstUpdate
            // and the chain of copies stops early.
            copy->SetActive(true);
        }
    }

    static void Describe(TypeBuilder<Copier>& type) {
        type.Field("original", &Copier::original).Field("checks", &Copier::checks);
    }

    Ref<SceneObject> original;
    bool checks = true;
};

/// Its property throws while it is armed.
struct Brittle final : Component {
    int Value() const { return value; }
    void SetValue(int set) {
        // Throws before the write, so a refused value leaves the old one in place.
        if (armed) {
            throw std::runtime_error("brittle");
        }
        value = set;
    }

    static void Describe(TypeBuilder<Brittle>& type) {
        type.Property("Value", &Brittle::Value, &Brittle::SetValue);
    }

    int value = 0;
    // Shared by all instances, as the copy that has to throw does not exist yet when the test arms
    // it. It must be false again before anything else loads or copies a Brittle.
    static inline bool armed = false;
};

struct Plain final : Component {};

class Nesting : public RuntimeTest {
protected:
    Nesting()
        : RuntimeTest([](TypeRegistry& types) {
              RegisterPlatformTypes(types);
              types.Add<Copier>().Add<Brittle>().Add<Plain>();
          }) {}

    /// A chain of objects, the deepest first.
    static std::vector<SceneObject*> Chain(int depth, Transform* parent = nullptr) {
        std::vector<SceneObject*> chain;
        // Each new object goes under the current front and then becomes the front. Without a
        // parent, Chain(3) gives depths 3, 2, 1: front() is the deepest and back() the root.
        for (int level = 0; level < depth; ++level) {
            chain.insert(chain.begin(),
                         &SceneObject::Create(
                             "Level", chain.empty() ? parent : &chain.front()->GetTransform()));
        }
        return chain;
    }
};

TEST_F(Nesting, ObjectsNestAtMostToTheBoundOnEveryWayOfGettingAParentWithOneError) {
    // Drops the depth recorded so far, so that the value taken below comes from this chain alone.
    TakeDeepestObject();
    const std::vector<SceneObject*> chain = Chain(kMaxObjectDepth);
    EXPECT_EQ(chain.front()->GetTransform().Depth(), kMaxObjectDepth);
    EXPECT_EQ(TakeDeepestObject(), kMaxObjectDepth);
    SceneObject& pair = SceneObject::Create("Pair");
    SceneObject::Create("Inner", &pair.GetTransform());
    // One level above the bound. Pair alone would still fit under it, but Inner would then lie one
    // too deep, so the whole subtree has to be measured and not just its top.
    Transform& nextToLast = chain[1]->GetTransform();
    const std::string why =
        fmt::format("as it would nest objects more than {} deep", kMaxObjectDepth);

    // A file is refused whole: a chain of templates, each well within the depth of its JSON.
    constexpr int kPerFile = 45;
    // The division rounds down, so one more file always takes the chain past the bound: were the
    // bound 100, 100 / 45 + 1 gives 3 files and over 135 levels. Each file but the last ends in an
    // object that names the next file as its template.
    constexpr int kFiles = kMaxObjectDepth / kPerFile + 1;
    for (int file = 0; file < kFiles; ++file) {
        std::string json = file + 1 < kFiles ? fmt::format(R"({{"template": "deep{}"}})", file + 1)
                                             : R"({"name": "Bottom"})";
        for (int level = 0; level < kPerFile; ++level) {
            json = fmt::format(R"({{"children": [{}]}})", json);
        }
        WriteAsset(fmt::format("deep{}.json", file), json);
    }

    // Each entry holds the error expected, how often the way is tried within one frame, and the
    // way itself. Two tries must still leave a single error.
    const std::vector<std::tuple<std::string, int, std::function<void()>>> ways{
        {"[SceneObject.Create] code: no object \"Deeper\" is made, " + why, 2,
         [&] {
             EXPECT_THROW(SceneObject::Create("Deeper", &chain.front()->GetTransform()), Refused);
         }},
        {"[Transform.SetParent] code: Pair does not go under " + chain[1]->Path() + ", " + why, 2,
         [&] {
             pair.GetTransform().SetParent(&nextToLast);
             EXPECT_EQ(pair.Parent(), nullptr);
         }},
        {"[Instantiate] code: Pair is not copied, " + why, 2,
         [&] { EXPECT_EQ(Instantiate(pair, &nextToLast), nullptr); }},
        {fmt::format("objects nest more than {} deep", kMaxObjectDepth), 1, [&] {
             // The count is compared around the load, as a refused file must not leave the upper
             // part of its chain behind.
             const int alive = ObjectsAlive();
             Load(R"([{"name": "Deep", "template": "deep0"}])");
             EXPECT_EQ(ObjectsAlive(), alive);
         }}};
    // Content that tries again and again in a frame gets one error.
    for (const auto& [error, tries, way] : ways) {
        SCOPED_TRACE(error);
        for (int attempt = 0; attempt < tries; ++attempt) {
            way();
        }
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(error)));
        // Moves on to later frames, so that the next way is not taken for a repeat within the same
        // one.
        Step(2);
    }

    // Paths that step up or stay put many times over are taken step by step, and one that looks at
    // any depth goes down the whole chain.
    std::string up;
    // One step fewer than the bound: from depth kMaxObjectDepth that many steps up end exactly at
    // depth 1, the root.
    for (int level = 1; level < kMaxObjectDepth; ++level) {
        up += "../";
    }
    std::string here;
    for (int step = 0; step < 300'000; ++step) {
        here += "./";
    }
    const Transform& root = chain.back()->GetTransform();
    EXPECT_EQ(chain.front()->GetTransform().Find(up), &root);
    // The root is the last entry, at kMaxObjectDepth - 1, so its child is the entry before. Inner,
    // sought next, exists only under Pair, which has no parent yet, so that search sees the whole
    // chain and finds nothing.
    EXPECT_EQ(root.Find(here + "Level"), &chain[kMaxObjectDepth - 2]->GetTransform());
    EXPECT_EQ(root.Find("**/**/./**/Inner"), nullptr);
    // Only from the deepest object do the steps in up end at the root, so "**" must get all the
    // way down for this to match.
    EXPECT_EQ(root.Find(here + "**/**/" + up), &root);

    // One level less goes in.
    pair.GetTransform().SetParent(&chain[2]->GetTransform());
    EXPECT_EQ(pair.Hierarchy().back()->GetTransform().Depth(), kMaxObjectDepth);
    // The full chain plus Pair and Inner.
    EXPECT_EQ(Find("Level").Hierarchy().size(), static_cast<std::size_t>(kMaxObjectDepth + 2));
    EXPECT_EQ(TakeDeepestObject(), kMaxObjectDepth);
}

// Among siblings of one name every way through a path is tried, and ".." or "**" lead back to the
// same places many ways: each place is still looked at once for each step of the path.
TEST_F(Nesting, APathThroughManySiblingsOfOneNameFindsTheFirstMatchInTimeLinearInThePath) {
    SceneObject& root = SceneObject::Create("Root");
    for (int index = 0; index < 40; ++index) {
        SceneObject& each = SceneObject::Create("Same");
        each.GetTransform().SetParent(&root.GetTransform());
        SceneObject::Create(index == 39 ? "Last" : "Inner")
            .GetTransform()
            .SetParent(&each.GetTransform());
    }
    std::string back;
    for (int step = 0; step < 12; ++step) {
        // Every round ends at the root again. Followed one by one, a round has 40 ways through the
        // first Same and 39 through the second, which is 1560, and twelve rounds multiply that
        // twelve times over.
        back += "Same/../**/Same/Inner/../../";
    }
    const Transform& from = root.GetTransform();
    const auto& rows = from.Children();
    EXPECT_EQ(from.Find(back + "Missing"), nullptr);
    // Last lies under the fortieth sibling alone, so the search must go on after 39 that fail. The
    // path to Inner matches 39 times and must give the first in sibling order.
    EXPECT_EQ(from.Find(back + "Same/Last"), &rows.back()->Children().front()->GetTransform());
    EXPECT_EQ(from.Find(back + "**/Inner"), &rows.front()->Children().front()->GetTransform());
}

TEST_F(Nesting, TemplatesThatCopyEachOtherAreRefusedAtTheFirstCopyOfACopyWithOneError) {
    // Each template copies the other at its bottom: unchecked, the copies would nest for good.
    for (const bool checks : {true, false}) {
        SCOPED_TRACE(checks ? "by the component" : "by the copy");
        Restart();
        // A and B are inactive, so their own Copiers never run. Start sets no checks and keeps the
        // default true in both rounds.
        Load(fmt::format(R"([
            {{"name": "A", "active": false, "children": [{{"name": "A1", "children": [
                {{"name": "BottomA", "components": {{"Copier": {{"original": "B", "checks": {0}}}}}}}]}}]}},
            {{"name": "B", "active": false, "children": [{{"name": "B1", "children": [
                {{"name": "BottomB", "components": {{"Copier": {{"original": "A", "checks": {0}}}}}}}]}}]}},
            {{"name": "Start", "components": {{"Copier": {{"original": "A"}}}}}}])",
                         checks));
        Step(3);
        // Start, then A, A1 and BottomA, then B, B1 and BottomB: one copy of each template, and
        // BottomB is stopped from copying A again.
        EXPECT_EQ(Find("Start").Hierarchy().size(), 7u);
        EXPECT_THAT(
            log.TakeErrors(),
            ElementsAre(checks ? "[Copier] Start/A/A1/BottomA/B/B1/BottomB: original names A, "
                                 "of which Start/A above is a copy: nothing is copied"
                               : "[Instantiate] BottomB (Copier): A is not copied into "
                                 "Start/A/A1/BottomA/B/B1/BottomB, which lies inside "
                                 "Start/A, a copy of it"));
    }

    // Copies of one template side by side, and a copy of a copy elsewhere, are no ring.
    Load(R"([{"name": "Row", "active": false}, {"name": "List"}, {"name": "Other"}])");
    Transform& list = Find("List").GetTransform();
    SceneObject* copy = Instantiate(Find("Row"), &list);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(Instantiate(Find("Row"), &list), nullptr);
    EXPECT_NE(Instantiate(*copy, &Find("Other").GetTransform()), nullptr);
    // The same original went under List twice without complaint. Here the target is itself a copy
    // of Row, which is what makes a ring.
    EXPECT_EQ(Instantiate(Find("Row"), &copy->GetTransform()), nullptr);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("which lies inside List/Row, a copy of it")));
}

TEST_F(Nesting, ACopyWhoseFieldsCannotBeWrittenLeavesNothingBehind) {
    Load(R"([{"name": "Tree", "children": [{"name": "Branch", "children": [
        {"name": "Leaf", "components": {"Brittle": {"Value": 3}}}]}]}])");
    const int alive = ObjectsAlive();
    const int components = ComponentsAlive();
    Brittle::armed = true;
    // Brittle sits on the deepest object, so the failure comes when there is already something to
    // clean up. A thousand rounds would make even one object left per copy show in the counts.
    for (int copy = 0; copy < 1000; ++copy) {
        EXPECT_ANY_THROW(Instantiate(Find("Tree")));
    }
    // Has to come before the last copy, which must succeed and add Tree, Branch and Leaf.
    Brittle::armed = false;
    Step();
    EXPECT_EQ(ObjectsAlive(), alive);
    EXPECT_EQ(ComponentsAlive(), components);
    ASSERT_NE(Instantiate(Find("Tree")), nullptr);
    EXPECT_EQ(ObjectsAlive(), alive + 3);
}

TEST_F(Nesting, ComponentsPastTheirBoundAreRefusedWithOneErrorAndWhatIsDestroyedMakesRoom) {
    Load(R"([{"name": "Tree", "components": {"Plain": {}, "Plain#2": {}}}])");
    SceneObject& heap = SceneObject::Create("Heap");
    heap.SetActive(false);
    // Held by many objects, as an object holds only a few dozen itself; each one's transform
    // counts.
    constexpr int kEach = 16;
    // Read after Heap is made, so that its own transform is already counted.
    std::size_t room = kMaxComponentsAlive - static_cast<std::size_t>(ComponentsAlive());
    SceneObject* holder = &heap;
    std::size_t added = 0;
    try {
        for (int held = 0; added <= room; ++added) {
            // Every pass adds one component, either a Plain or the transform of a new Holder, so
            // added stays exact. Near the end no more Holders are made, and the pass that is
            // refused is an AddComponent.
            if (++held == kEach && room - added > kEach) {
                holder = &SceneObject::Create("Holder");
                holder->GetTransform().SetParent(&heap.GetTransform());
                held = 0;
            } else {
                holder->AddComponent<Plain>();
            }
        }
    } catch (const Refused&) {
    }
    // The loop allows one pass more than there is room for. The refused pass throws before added
    // goes up; if nothing were refused, added would end at room + 1.
    EXPECT_EQ(added, room);
    EXPECT_EQ(Instantiate(Find("Tree")), nullptr);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr(fmt::format("as it would make more than {} components alive",
                                                  kMaxComponentsAlive))));
    EXPECT_EQ(TakeMostComponentsAlive(), static_cast<int>(kMaxComponentsAlive));

    // Frees the components at once, without a step in between. The copy of Tree needs three: its
    // transform and two Plains.
    DestroyNow(&heap);
    ASSERT_NE(Instantiate(Find("Tree")), nullptr);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

}
}
