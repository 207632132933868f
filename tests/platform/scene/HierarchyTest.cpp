/*
 * Checks the order of siblings after moves and the time it takes to destroy many objects. For
 * moves, the list call must leave the same order as single calls made in turn from the same start.
 * For destruction, each way of removing the objects is run at growing counts, and the growth in
 * time must stay under a shared bound.
 */
#include "platform/math/Scalar.h"
#include "platform/scene/Probe.h"
#include "platform/scene/World.h"
#include "support/Scaling.h"

#include <map>

namespace orvanta {
namespace {

using namespace platform;

class Hierarchy : public ProbeTest {
protected:
    // Gives the children of P and Q as text, "abcd|xy|" for the scene as loaded. The root r has no
    // place in it, so moving r must leave this text as it was.
    std::string Order() {
        std::string names;
        for (const char* parent : {"P", "Q"}) {
            for (const Transform* child : Find(parent).GetTransform().Children()) {
                names += child->Owner().Name();
            }
            names += '|';
        }
        return names;
    }

    // Sends each child to the end in the order of loading, which brings that order back from any
    // other. An index beyond the last place means the last place.
    void Restore() {
        for (const char* path : {"P/a", "P/b", "P/c", "P/d", "Q/x", "Q/y"}) {
            Find(path).GetTransform().SetSiblingIndex(kLargestInt);
        }
    }
};

TEST_F(Hierarchy, MovingChildrenLastAllAtOnceEndsAsMovingThemOneByOne) {
    Load(
        R"([{"name": "P", "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"}]},
             {"name": "Q", "children": [{"name": "x"}, {"name": "y"}]}, {"name": "r"}])");
    const std::map<char, std::string> paths = {{'a', "P/a"}, {'b', "P/b"}, {'c', "P/c"},
                                               {'d', "P/d"}, {'x', "Q/x"}, {'y', "Q/y"},
                                               {'r', "r"}};
    // Some of one parent, all of it, one named twice, two parents mixed, a root, none.
    for (const std::string moved : {"ca", "dcba", "abca", "xbyd", "r", "abcd", ""}) {
        std::vector<Transform*> transforms;
        for (const char name : moved) {
            transforms.push_back(&Find(paths.at(name)).GetTransform());
        }
        Restore();
        // This sets the result to expect. For "abca" the steps give bcda, cdab, dabc and then
        // dbca, so for a child named twice the later mention decides.
        for (Transform* transform : transforms) {
            transform->SetSiblingIndex(kLargestInt);
        }
        const std::string oneByOne = Order();
        Restore();
        // The whole list in one call, from the same restored order. An empty list must change
        // nothing.
        Transform::MoveLast(transforms);
        EXPECT_EQ(Order(), oneByOne) << moved;
    }
}

// A scene that ends, a set of siblings that go together, and siblings destroyed one at a time, at
// once or at the frame's end, are taken out of their list in one walk.
TEST_F(Hierarchy, ObjectsDestroyedTogetherLeaveInTimeLinearInTheirNumber) {
    enum class Way { RootsOfAScene, Siblings, SiblingsOneAtATime, SiblingsOneAtATimeAtOnce };
    for (const Way way : {Way::RootsOfAScene, Way::Siblings, Way::SiblingsOneAtATime,
                          Way::SiblingsOneAtATimeAtOnce}) {
        SCOPED_TRACE(static_cast<int>(way));
        const double growth = GrowthOverFourfold(2000, [&](int count) {
            // An empty scene for each count, so nothing left from the run before takes part.
            Load("[]");
            Step();
            SceneObject* parent =
                way == Way::RootsOfAScene ? nullptr : &SceneObject::Create("Parent");
            std::vector<SceneObject*> objects;
            for (int index = 0; index < count; ++index) {
                objects.push_back(
                    &SceneObject::Create("Leaving", parent ? &parent->GetTransform() : nullptr));
            }
            // Created after the others, so it is the last sibling and must move up to first place
            // once they have gone.
            SceneObject::Create("Staying", parent ? &parent->GetTransform() : nullptr);
            // Captured by value, as the closure runs after the locals of the outer lambda are
            // gone.
            return [objects, parent, way] {
                if (way == Way::SiblingsOneAtATime) {
                    for (SceneObject* object : objects) {
                        Destroy(object);
                    }
                    // Destroy leaves the objects in place, and Sweep removes them together, here
                    // without running a whole frame.
                    World::Instance().Sweep();
                } else if (way == Way::SiblingsOneAtATimeAtOnce) {
                    for (SceneObject* object : objects) {
                        DestroyNow(object);
                    }
                } else {
                    World::Instance().DestroyNow(objects);
                }
                // The roots have no parent to ask, so what remains is checked for the ways with
                // siblings.
                if (parent) {
                    ASSERT_EQ(parent->GetTransform().ChildCount(), 1);
                    EXPECT_EQ(parent->GetTransform().Children()[0]->Owner().Name(), "Staying");
                }
            };
        });
        EXPECT_LT(growth, kMostLinearGrowth);
    }
}

}
}
