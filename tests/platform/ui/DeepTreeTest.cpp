/*
 * Builds a chain of objects down to kMaxObjectDepth and sends it through the operations that walk
 * a hierarchy: layout, drawing, switching, moving to another canvas, copying and destroying. The
 * steps build on one another, so their order matters: the chain moves from Ui to Aside before it
 * is copied back under Ui, and the object counts at the end rely on both chains being alive.
 */
#include "platform/scene/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/LayoutGroups.h"
#include "support/Operated.h"
#include "support/RenderTest.h"

namespace orvanta::platform {
namespace {

class DeepTree : public Operated<RenderTest> {
protected:
    void Draw() { runtime->Step(kFrame, true); }
};

// Every walk over the hierarchy holds at the deepest that the bound lets content nest: a walk that
// recursed with too large a frame would run out of stack here under the address sanitizer.
TEST_F(DeepTree, AChainAtTheDepthBoundIsSwitchedMovedLaidOutDrawnCopiedAndDestroyed) {
    LoadUi(R"({"name": "Top", "components": {"Column": {}}})",
           R"({"name": "Aside", "rect": {}, "components": {"Canvas": {}}})");
    Transform* parent = &Ui<RectTransform>("Top");
    // Roots have depth 1 and Top depth 2, so the loop adds kMaxObjectDepth - 2 levels. Column and
    // Image on each give layout and drawing work at every one of them.
    while (parent->Depth() < kMaxObjectDepth) {
        SceneObject& level = SceneObject::Create<RectTransform>("Level", parent);
        level.AddComponent<Column>();
        level.AddComponent<Image>();
        parent = &level.GetTransform();
    }
    // A Ref turns false once its object is destroyed, which the end of the test relies on.
    const Ref<SceneObject> bottom = &parent->Owner();
    bottom->GetComponent<Image>()->SetColor({1, 0, 0, 1});
    dynamic_cast<RectTransform&>(*parent).SetSize({20, 10});
    const auto& rect = dynamic_cast<RectTransform&>(*parent);
    const auto drawnAt = [&] {
        const auto corners = rect.WorldCorners();
        // Two opposite corners average to the centre of the rectangle.
        return (corners[0] + corners[2]) / 2.0f;
    };
    Draw();
    EXPECT_EQ(rect.LocalRect().Size(), Vector2(20, 10));
    EXPECT_THAT(Pixel(static_cast<int>(drawnAt().x), static_cast<int>(drawnAt().y)),
                IsColor({1, 0, 0}));

    SceneObject& ui = Find("Ui");
    ui.SetActive(false);
    EXPECT_FALSE(bottom->IsActiveInHierarchy());
    ui.SetActive(true);
    EXPECT_TRUE(bottom->IsActiveInHierarchy());

    // Aside is a root like Ui, so the chain keeps its depth and stays within the bound.
    Find("Ui/Top").GetTransform().SetParent(&Find("Aside").GetTransform());
    bottom->GetTransform().SetPosition({5, 6, 0});
    EXPECT_EQ(bottom->GetTransform().Position(), Vector3(5, 6, 0));
    EXPECT_EQ(bottom->GetTransform().InverseTransformPoint({5, 6, 0}), Vector3(0));
    EXPECT_EQ(bottom->Path().size(), std::string("Aside/Top").size() +
                                         std::string("/Level").size() * (kMaxObjectDepth - 2));
    Draw();

    SceneObject* copy = Instantiate(Find("Aside/Top"), &Find("Ui").GetTransform());
    ASSERT_NE(copy, nullptr);
    // The last object in the hierarchy is the deepest one, so the copy is complete down to the
    // bound.
    EXPECT_EQ(copy->Hierarchy().back()->GetTransform().Depth(), kMaxObjectDepth);
    Draw();
    const int alive = ObjectsAlive();
    DestroyNow(&Find("Aside"));
    DestroyNow(copy);
    Draw();
    EXPECT_FALSE(bottom);
    // Each chain counts Top and its levels, kMaxObjectDepth - 1 objects, and Aside itself is one
    // more.
    EXPECT_EQ(ObjectsAlive(), alive - 2 * (kMaxObjectDepth - 1) - 1);
}

}
}
