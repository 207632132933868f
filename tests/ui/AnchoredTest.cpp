/*
 * Tests interface elements that depend on a place, the camera or each other: pinned labels,
 * overlap fading, scale and facing, sorting by depth, and the padding that panels take from the
 * view. The fixture loads a scene or builds labels directly; a test then steps frames or calls the
 * component's own method and checks the outcome. The growth tests hand GrowthOverFourfold a
 * function that prepares a given count and returns the work to measure.
 */
#include "platform/render/camera/Camera.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "support/Scaling.h"
#include "ui/UiTest.h"
#include "ui/anchored/UIAlphaCalculator.h"
#include "ui/anchored/UIDepthSort.h"
#include "ui/anchored/UIOverlapFade.h"
#include "ui/anchored/UIScaleCalculator.h"
#include "ui/layout/CalculateViewPadding.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>

namespace orvanta {
namespace {

class AnchoredTest : public UiTest {
protected:
    // The world needs at least one object, as a comma joins it to the camera; tests that want none
    // pass one named Empty.
    void LoadWith(const std::string& ui, const std::string& world) {
        LoadUi(ui, kFixedCamera + ("," + world));
        Step(2);
    }

    void Move(std::string_view path, Vector3 position) {
        Find(path).GetTransform().SetPosition(position);
        Step(4);
    }

    struct Placed {
        float x, y, width, height;
        float alpha = 1;
    };

    /// Labels under one fade on the canvas, each a button at its area from the canvas's bottom
    /// left, with the alpha its calculator gives.
    UIOverlapFade& MakeLabels(const std::vector<Placed>& labels) {
        SceneObject& fade = SceneObject::Create<RectTransform>("Fade", &Find("Ui").GetTransform());
        for (const Placed& placed : labels) {
            SceneObject& label = SceneObject::Create<RectTransform>("Label", &fade.GetTransform());
            auto& area = static_cast<RectTransform&>(label.GetTransform());
            area.SetAnchor(Alignment::BottomLeft);
            area.SetWidth(placed.width);
            area.SetHeight(placed.height);
            area.SetOffset({placed.x, placed.y});
            label.AddComponent<UIAlphaCalculator>().SetAlpha(placed.alpha);
            label.AddComponent<Button>();
        }
        // The layout is brought up to date here because callers may run Update with no frame
        // between. The fade is added last, when its labels are complete.
        static_cast<RectTransform&>(fade.GetTransform()).UpdateLayout();
        return fade.AddComponent<UIOverlapFade>();
    }

    /// The indices of the labels that give way.
    static std::string Fading(const UIOverlapFade& fade) {
        // A label has given way when its CanvasGroup no longer blocks the pointer. Indices follow
        // the order of creation, and the string is empty when all labels stay.
        std::string fading;
        const auto& labels = fade.GetTransform().Children();
        for (std::size_t index = 0; index < labels.size(); ++index) {
            if (!labels[index]->Owner().GetComponent<CanvasGroup>()->BlocksPointer()) {
                fading += (fading.empty() ? "" : " ") + std::to_string(index);
            }
        }
        return fading;
    }
};

TEST_F(AnchoredTest, APinnedLabelFollowsItsObjectFadesAtTheEdgeAndHidesBehindTheCamera) {
    LoadWith(
        R"({"name": "Label", "template": "templates/ui/pinned-label", "with": {"target": "/Spot", "text": "Roof"}})",
        R"({"name": "Spot", "position": [0, 5, 10]})");
    // At this depth one unit is 36 pixels and the view's centre is (640, 360): 5 up gives 360 +
    // 180 = 540, and the 16 to the left further down give 640 - 576 = 64.
    EXPECT_THAT(Area("Pin"), IsRect(640, 540, 0, 0));
    EXPECT_EQ(Ui<CanvasGroup>("Body").Alpha(), 1);

    Move("Spot", {-16, 0, 10});
    EXPECT_THAT(Area("Pin"), IsRect(64, 360, 0, 0));
    EXPECT_NEAR(Ui<CanvasGroup>("Body").Alpha(), 0.5f, 1e-4f);

    // Off the left edge (30 units are 1080 pixels, more than the 640 from the centre), behind the
    // camera, and at z 0. The label is brought back into view in between, so that each place has
    // to hide it anew.
    for (const Vector3& unseen : {Vector3(-30, 0, 10), Vector3(0, 0, -10), Vector3(1, 1, 0)}) {
        Move("Spot", unseen);
        EXPECT_FALSE(Find("Ui/Label/Pin/Body").IsActiveInHierarchy());
        Move("Spot", {0, 0, 10});
        EXPECT_TRUE(Find("Ui/Label/Pin/Body").IsActiveInHierarchy());
    }
}

TEST_F(AnchoredTest, OfTwoLabelsThatMeetTheLaterGivesWayUntilTheyPart) {
    LoadWith(R"({"components": {"UIOverlapFade": {}}, "children": [
        {"name": "First", "template": "templates/ui/pinned-label", "with": {"target": "/A", "text": "Roof"}},
        {"name": "Later", "template": "templates/ui/pinned-label", "with": {"target": "/B", "text": "Door"}}]})",
             R"({"name": "A", "position": [0, 0, 10]}, {"name": "B", "position": [1, 0.5, 10]})");
    // B is 36 pixels right of A and 18 above it, so the labels meet. The alphas are compared
    // exactly, so the fade must have finished by now.
    Run(0.3f);
    EXPECT_EQ(Ui<CanvasGroup>("First").Alpha(), 1);
    EXPECT_EQ(Ui<CanvasGroup>("Later").Alpha(), 0);
    EXPECT_FALSE(Ui<CanvasGroup>("Later").BlocksPointer());

    Move("B", {1, 2, 10});
    Run(0.3f);
    EXPECT_EQ(Ui<CanvasGroup>("Later").Alpha(), 1);
    EXPECT_TRUE(Ui<CanvasGroup>("Later").BlocksPointer());
}

// Labels take their turn from the brightest to the faintest, equal ones in child order, and give
// way only to labels that stay. In the first layout 1 meets 0 and gives way, so 2, which meets
// only 1, stays.
TEST_F(AnchoredTest, LabelsGiveWayToTheBrighterOrEarlierOnesTheyMeet) {
    LoadUi("");
    const struct {
        const char* layout;
        std::vector<Placed> labels;
        const char* fading;
    } cases[] = {
        {"a row of three, each meeting the next: one that gives way takes no room",
         {{0, 0, 20, 10}, {15, 0, 20, 10}, {30, 0, 20, 10}},
         "1"},
        {"edges that only touch", {{0, 0, 10, 10}, {10, 0, 10, 10}, {0, 10, 10, 10}}, ""},
        {"the fainter gives way, whatever its place",
         {{0, 0, 20, 10, 0.5f}, {10, 0, 20, 10, 1}, {5, 5, 20, 10, 0.5f}},
         "0 2"},
        {"a large faint label over small bright ones",
         {{0, 0, 400, 400, 0.2f}, {10, 10, 5, 5}, {390, 390, 5, 5}, {500, 0, 5, 5, 0.2f}},
         "0"},
        {"a large bright label over small faint ones",
         {{10, 10, 5, 5, 0.2f}, {0, 0, 400, 400}, {390, 390, 5, 5, 0.2f}, {500, 0, 5, 5, 0.2f}},
         "0 2"},
        {"a long thin label that meets only the farthest small one",
         {{0, 0, 4, 4}, {100, 0, 4, 4}, {900, 0, 4, 4}, {-5000, 3, 5903, 1, 0.5f}},
         "3"},
        {"empty labels meet nothing",
         {{5, 0, 0, 10}, {0, 0, 10, 10}, {0, 5, 10, 0}, {2, 2, 2, 2}},
         "3"},
        {"far apart",
         {{-1e6f, -1e6f, 10, 10}, {1e6f, 1e6f, 10, 10}, {1e6f + 5, 1e6f + 5, 10, 10}},
         "2"},
    };
    for (const auto& [layout, labels, fading] : cases) {
        UIOverlapFade& fade = MakeLabels(labels);
        fade.Update();
        EXPECT_EQ(Fading(fade), fading) << layout;
        DestroyNow(&fade.Owner());
    }

    // A crowd of many sizes gives way as testing each label against all that stay before it does.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<Placed> crowd;
    for (int index = 0; index < 400; ++index) {
        // Widths run from 1 to 256 and heights from 1 to 128, with small ones as common as large.
        // Alpha is rounded to quarters, so many labels tie and the order among equals matters.
        // Braces evaluate from left to right, which fixes the field that each draw goes to.
        crowd.push_back({unit(random) * 1000, unit(random) * 600, std::exp2(unit(random) * 8),
                         std::exp2(unit(random) * 7), std::round(unit(random) * 4) / 4});
    }
    std::vector<std::size_t> order(crowd.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort must be stable: among equal alphas the lower index has to come first, as it is the
    // one that stays.
    std::ranges::stable_sort(order, std::greater(),
                             [&](std::size_t index) { return crowd[index].alpha; });
    std::vector<bool> gives(crowd.size());
    std::vector<Placed> staying;
    for (const std::size_t index : order) {
        const Placed& label = crowd[index];
        // Strict comparisons keep touching edges and empty areas from meeting: a width of 0 at x 5
        // against 0 to 10 asks whether 5 < 5.
        gives[index] = std::ranges::any_of(staying, [&](const Placed& other) {
            return std::max(label.x, other.x) <
                       std::min(label.x + label.width, other.x + other.width) &&
                   std::max(label.y, other.y) <
                       std::min(label.y + label.height, other.y + other.height);
        });
        if (!gives[index]) {
            staying.push_back(label);
        }
    }
    std::string expected;
    for (std::size_t index = 0; index < gives.size(); ++index) {
        if (gives[index]) {
            expected += (expected.empty() ? "" : " ") + std::to_string(index);
        }
    }
    UIOverlapFade& fade = MakeLabels(crowd);
    fade.Update();
    EXPECT_EQ(Fading(fade), expected);
}

TEST_F(AnchoredTest, KeepingManySmallLabelsApartGrowsLinearlyWithTheirNumber) {
    LoadUi("");
    std::map<int, UIOverlapFade*> fades;
    const double growth = GrowthOverFourfold(6000, [&](int count) {
        // Kept by count, so that a repeated call for the same count reuses its labels.
        UIOverlapFade*& fade = fades[count];
        if (!fade) {
            // A frame of its own, so that the labels of both sizes are not made in one frame.
            Step();
            // Rows in which every fourth label meets the next, which gives way.
            std::vector<Placed> labels;
            for (int index = 0; index < count; ++index) {
                // Columns are 15 apart. A label 20 wide at x 45 ends at 65, past the start of the
                // next at 60; those 10 wide end before their neighbour. Rows are 12 apart and 10
                // high, so they never meet.
                labels.push_back({static_cast<float>(index % 100) * 15,
                                  static_cast<float>(index / 100) * 12,
                                  index % 4 == 3 ? 20.0f : 10.0f, 10});
            }
            fade = &MakeLabels(labels);
        }
        return [fade] { fade->Update(); };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
    // A row has 25 wide labels, but the last, at index 99, has no neighbour, so 24 labels give
    // way. The map's last entry is the larger count: 24000 labels in 240 rows make 5760. The
    // string has one space fewer than indices.
    EXPECT_EQ(std::ranges::count(Fading(*fades.rbegin()->second), ' ') + 1, 24000 / 100 * 24);
}

TEST_F(AnchoredTest, OcclusionFadesOverTimeDownToTheMinimum) {
    float depth = 5;
    // Captured by reference, so that a later assignment to depth moves the obstacle: 5 is in front
    // of Spot at 10, 50 is behind it.
    SceneQueries::BindDepth([&](Camera*, Vector2) { return depth; });
    LoadWith(
        "",
        R"({"name": "Spot", "position": [0, 0, 10], "components": {"UIAlphaCalculator": {"_bUseOcclusion": true, "_fAlphaMin": 0.2}}})");
    const auto& calculator = Get<UIAlphaCalculator>("Spot");
    Run(1.5f);
    EXPECT_EQ(calculator.Alpha(), 0.2f);
    depth = 50;
    Run(0.5f);
    EXPECT_NEAR(calculator.Alpha(), 0.5f, 0.03f);
}

TEST_F(AnchoredTest, WorldElementsFollowFaceAndScaleWithTheCamera) {
    LoadWith("", R"({"name": "Spot", "position": [0, 0, 20]},
        {"name": "Sign", "position": [0, 1, 20], "components": {"UIBillboard": {},
            "UILink3DToTransform": {"_transformTarget": "Spot", "_useRelativeOffset": true}}},
        {"name": "Far", "position": [0, 0, 20], "components": {
            "UIScaleCalculator": {"_fDistance1": 20, "_animationCurveDistanceScale": [[0, 0], [1, 3]]}}},
        {"name": "Constant", "position": [0, 0, 10], "rect": {"Size": [72, 10]}, "components": {"UIScaleConstantScreenSpace": {}}})");
    // The distance of 20 over _fDistance1 of 20 reads the curve at 1, which gives 3. Constant is
    // at 10, where a unit covers 36 pixels, so a scale of 1/36 makes its unit one pixel.
    EXPECT_FLOAT_EQ(Find("Far").GetTransform().LocalScale().x, 3);
    EXPECT_NEAR(Find("Constant").GetTransform().LocalScale().x, 1.0f / 36, 1e-5f);

    Find("Camera").GetTransform().SetEulerAngles({40, 90, 0});
    Move("Spot", {3, 0, 0});
    EXPECT_EQ(Find("Sign").GetTransform().Position(), Vector3(3, 1, 0));
    // The sign takes the camera's turn of 90 degrees but not its tilt of 40, which would leave a
    // forward x of cos 40, about 0.77.
    EXPECT_NEAR(Find("Sign").GetTransform().Forward().x, 1, 1e-4f);
}

TEST_F(AnchoredTest, TheNearestChildComesLastEvenAfterOneIsReplaced) {
    LoadWith(
        "",
        R"({"name": "Sorted", "components": {"UIDepthSort3DCanvas": {"_iRecalculateIntervall": 0}}, "children": [
        {"name": "2", "position": [0, 0, 2]}, {"name": "9", "position": [0, 0, 9]}, {"name": "5", "position": [0, 0, 5]}]})");
    // Each name is the child's depth, so the string shows the order of siblings, farthest first.
    const auto order = [&] {
        std::string names;
        for (const Transform* child : Find("Sorted").GetTransform().Children()) {
            names += child->Owner().Name();
        }
        return names;
    };
    EXPECT_EQ(order(), "952");
    // One child goes and another comes, so there are three again: comparing counts alone would
    // miss the change.
    DestroyNow(&Find("Sorted/2"));
    SceneObject::Create("7", &Find("Sorted").GetTransform());
    Move("Sorted/7", {0, 0, 7});
    EXPECT_EQ(order(), "975");
}

TEST_F(AnchoredTest, SortingByDepthGrowsNoFasterThanTheSortItself) {
    LoadWith("", R"({"name": "Empty"})");
    // The nearer a child, the sooner it stands, so that the sort turns the whole order round.
    const auto turnRound = [](const UIDepthSort3DCanvas& sort) {
        const auto& children = sort.GetTransform().Children();
        for (std::size_t index = 0; index < children.size(); ++index) {
            children[index]->SetPosition({0, 0, 10.0f + static_cast<float>(index)});
        }
    };
    std::map<int, UIDepthSort3DCanvas*> sorts;
    const double growth = GrowthOverFourfold(2000, [&](int count) {
        UIDepthSort3DCanvas*& sort = sorts[count];
        if (!sort) {
            sort = &SceneObject::Create("Sorted").AddComponent<UIDepthSort3DCanvas>();
            for (int index = 0; index < count; ++index) {
                SceneObject::Create("Child", &sort->GetTransform());
            }
        }
        // Done on each call and outside the returned work: a sort leaves the children in order,
        // and the next would find nothing to move.
        turnRound(*sort);
        return [sort] { sort->Sort(); };
    });
    // From 2000 to 8000 children, n log n grows about 4 x 13 / 11 = 4.7 times, a quadratic sort 16
    // times.
    EXPECT_LT(growth, kMostLinearGrowth);
    UIDepthSort3DCanvas& sort = *sorts.rbegin()->second;
    turnRound(sort);
    sort.Sort();
    const auto& children = sort.GetTransform().Children();
    for (std::size_t index = 1; index < children.size(); ++index) {
        ASSERT_GT(children[index - 1]->Position().z, children[index]->Position().z) << index;
    }
}

TEST_F(AnchoredTest, DepthSortsCheckAndTakeTheirItemsInTimeLinearInTheirCount) {
    const double checking = GrowthOverFourfold(2000, [&](int count) {
        LoadWith("", R"({"name": "Empty"})");
        auto& sort = Add<UIDepthSort3DCanvas>("Sorted");
        for (int index = 0; index < count; ++index) {
            SceneObject::Create("Child", &sort.GetTransform());
        }
        // The collected list must match the children first: with no difference to find, a check
        // cannot stop early and is measured at full length.
        sort.CollectChildren();
        return [&sort] {
            for (int round = 0; round < 20; ++round) {
                EXPECT_FALSE(sort.ChildrenChanged());
            }
        };
    });
    EXPECT_LT(checking, kMostLinearGrowth);

    const double listing = GrowthOverFourfold(2000, [&](int count) {
        LoadWith("", R"({"name": "Empty"})");
        auto& sort = Add<UIDepthSort2DCanvas>("Sorted");
        std::vector<Transform*> elements;
        for (int index = 0; index < count; ++index) {
            elements.push_back(&SceneObject::Create("Element").GetTransform());
        }
        return [&sort, elements] {
            // Adding each element twice and removing the oldest first makes a list that is
            // searched or shifted whole for each call show up as quadratic growth.
            for (Transform* element : elements) {
                sort.HandleItemAdd(element, element);
                sort.HandleItemAdd(element, element);
            }
            for (Transform* element : elements) {
                sort.HandleItemRemove(element, nullptr);
            }
            sort.Sort();
        };
    });
    EXPECT_LT(listing, kMostLinearGrowth);
}

TEST_F(AnchoredTest, ViewPaddingIsTheReachOfTheActivePanels) {
    LoadUi(
        R"({"name": "Wide", "rect": {"Anchor": "Left", "Width": 320}}, {"name": "Narrow", "rect": {"Anchor": "Left", "Width": 250}},
        {"name": "Bar", "rect": {"Anchor": "Top", "Height": 72}}, {"name": "Hidden", "active": false},
        {"name": "Padding", "components": {"CalculateViewPadding": {"_items": [{"_key": "Wide", "_value": "Left"},
            {"_key": "Narrow", "_value": "Left"}, {"_key": "Bar", "_value": "Top"}, {"_key": "Hidden", "_value": "Right"}]}}})");
    auto& padding = Ui<CalculateViewPadding>("Padding");
    Recorder relative(padding.CalculatedRelative());
    padding.CalculateDelayed(3);
    padding.CalculateDelayed(3);
    Step(2);
    EXPECT_EQ(relative.Count(), 0);
    Step(3);
    // Left is the wider panel, 320 / 1280 = 0.25, not the sum with Narrow; top is 72 / 720 = 0.1;
    // Hidden is inactive and adds nothing. The two requests give a single result.
    EXPECT_THAT(relative.values, ElementsAre(Vector4(0.25f, 0.1f, 0, 0)));
}

TEST_F(AnchoredTest, ViewPaddingSwitchedOffAsItWaitsCalculatesAtOnceAndWaitsAgainWhenOn) {
    LoadUi(R"({"name": "Padding", "components": {"CalculateViewPadding": {}}})");
    auto& padding = Ui<CalculateViewPadding>("Padding");
    Recorder relative(padding.CalculatedRelative());
    padding.CalculateDelayed(3);
    Step();
    // Two of the three frames are still to come, yet switching off delivers the result now instead
    // of dropping it. The later request then waits for its own frames.
    Find("Ui/Padding").SetActive(false);
    EXPECT_EQ(relative.Count(), 1);
    Find("Ui/Padding").SetActive(true);
    padding.CalculateDelayed(2);
    Step();
    EXPECT_EQ(relative.Count(), 1);
    Step(2);
    EXPECT_EQ(relative.Count(), 2);
}

TEST_F(AnchoredTest, AScaleWithoutAPositiveUnitDistanceStaysAsItIs) {
    LoadWith("", R"({"name": "Far", "position": [0, 0, 20], "components": {
        "UIScaleCalculator": {"_fDistance1": 0, "_animationCurveDistanceScale": [[0, 2], [1, 3]]}}})");
    // With a unit distance of 0 there is no ratio to look up, so the curve is left out: the scale
    // stays 1 rather than becoming the curve's 2 or 3.
    EXPECT_EQ(Find("Far").GetTransform().LocalScale(), Vector3(1));
    Get<UIScaleCalculator>("Far").SetDistance1(20);
    Step();
    EXPECT_FLOAT_EQ(Find("Far").GetTransform().LocalScale().x, 3);
}

}
}
