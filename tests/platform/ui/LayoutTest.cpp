/*
 * Checks where rectangles end up after layout, from single anchored boxes through rows, columns
 * and grids to a deeply nested chain that is timed. A test loads a scene, may change it, and
 * compares Area(name), the rectangle on the screen, with numbers that can be worked out by hand.
 * Several tests read Area straight after a change without a Step, so they also rely on it
 * reflecting the new layout. Rectangles are x, y, width and height, with y pointing up.
 */
#include "platform/scene/SceneObject.h"
#include "platform/ui/layout/LayoutGroups.h"
#include "platform/ui/text/Text.h"
#include "platform/window/Screen.h"
#include "support/Operated.h"
#include "support/Scaling.h"

namespace orvanta::platform {
namespace {

using LayoutTest = Operated<>;

TEST_F(LayoutTest, ARectangleFillsItsRoomOrSitsAtItsAnchor) {
    // Margins run left, top, right, bottom: 10, 20, 30, 40 leave 1280 - 40 by 720 - 60 at {10,
    // 40}. Under the Top anchor the box starts at 720 - 8 - 64 = 648. Area takes fractions of the
    // room, and a MaxSize of 0 sets no limit on that axis. With ratio 1 the fitter gives a square
    // of 720 that fits inside, or with Cover one of 1280 that overhangs by 280 above and below.
    const std::pair<std::string, Rect> cases[] = {
        {R"({"Margin": [10, 20, 30, 40]})", {10, 40, 1240, 660}},
        {R"({"Anchor": "Top", "Height": 64, "Margin": 8})", {8, 648, 1264, 64}},
        {R"({"Anchor": "BottomRight", "Size": [200, 100], "Offset": [-5, 7]})",
         {1075, 7, 200, 100}},
        {R"({"Area": [0.5, 0, 0.25, 1]})", {640, 0, 320, 720}},
        {R"({"Anchor": "Left", "Pivot": [0.5, 0.5], "Size": [20, 20]})", {-10, 350, 20, 20}},
        {R"({"MaxSize": [600, 0]})", {340, 0, 600, 720}},
        {R"({}, "components": {"AspectFitter": {"AspectRatio": 1}})", {280, 0, 720, 720}},
        {R"({}, "components": {"AspectFitter": {"AspectRatio": 1, "Mode": "Cover"}})",
         {0, -280, 1280, 1280}},
    };
    for (const auto& [rect, expected] : cases) {
        // The text is spliced in after "rect", so a case can close the rectangle and go on with a
        // "components" key beside it.
        LoadUi(R"({"name": "Box", "rect": )" + rect + "}");
        EXPECT_THAT(Area("Box"), IsRect(expected.x, expected.y, expected.width, expected.height))
            << rect;
    }
}

TEST_F(LayoutTest, TheScalerKeepsTheReferenceResolutionInView) {
    Load(R"([{"name": "Ui", "template": "templates/ui/screen",
              "children": [{"name": "Box", "rect": {"Anchor": "TopRight", "Size": [100, 50]}}]}])");
    // The smaller of the two ratios to 1280 x 720 sets the scale. Here the height decides with
    // 1080 / 720 = 1.5, so 100 x 50 becomes 150 x 75.
    Screen::SetResolution(2400, 1080);
    Step();
    EXPECT_THAT(Area("Box"), IsRect(2250, 1005, 150, 75));
    // Now the width decides with 1024 / 1280 = 0.8, which gives 80 x 40.
    Screen::SetResolution(1024, 768);
    Step();
    EXPECT_THAT(Area("Box"), IsRect(944, 728, 80, 40));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndClosesUpOverInactiveChildren) {
    LoadUi(R"({"name": "Row", "rect": {"Anchor": "BottomLeft", "Size": [420, 60]},
        "components": {"Row": {"Padding": 10, "Spacing": 10}}, "children": [
        {"name": "Fixed", "rect": {"Size": [80, 20]}}, {"name": "One", "rect": {"Grow": 1}},
        {"name": "Two", "rect": {"Grow": 2}}, {"name": "Free", "rect": {"Floating": true}}]})");
    // Padding leaves 400; two gaps and Fixed take 100 of it, and the remaining 300 split 1 to 2
    // into 100 and 200. Two therefore starts at 10 + 80 + 10 + 100 + 10 = 210. Fixed keeps its
    // height of 20, centred, while Free takes no part in the row and fills it whole.
    EXPECT_THAT(Area("Fixed"), IsRect(10, 20, 80, 20));
    EXPECT_THAT(Area("Two"), IsRect(210, 10, 200, 40));
    EXPECT_THAT(Area("Free"), IsRect(0, 0, 420, 60));

    // Without Fixed one gap goes too: 390 split 1 to 2 gives One 130.
    Find("Ui/Row/Fixed").SetActive(false);
    EXPECT_THAT(Area("One"), IsRect(10, 10, 130, 40));
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsWrappedText) {
    LoadUi(R"({"name": "Card", "rect": {"Anchor": "BottomLeft", "Width": 120, "Fit": "Height"},
        "components": {"Column": {"Padding": 10}}, "children": [
        {"name": "Text", "components": {"Text": {"Content": "one", "Size": 20}}},
        {"name": "Cells", "components": {"Grid": {"Columns": 2, "CellSize": [0, 5]}},
         "children": [{}, {}, {"name": "Third"}]}]})");
    // A line of size 20 is 26 high. Padding 20, one line and two grid rows of 5 make 56; the
    // longer text wraps to a second line and makes 82.
    EXPECT_THAT(Area("Card"), IsRect(0, 0, 120, 56));
    Ui<Text>("Text").SetContent("one two three");
    EXPECT_THAT(Area("Card"), IsRect(0, 0, 120, 82));
    // A cell width of 0 shares the 100 pixels between the two columns. Third is alone in the
    // second row, at the bottom.
    EXPECT_THAT(Area("Third"), IsRect(10, 10, 50, 5));
}

TEST_F(LayoutTest, ARectangleMovedToAnotherCanvasIsLaidOutThere) {
    LoadUi(R"({"name": "Left", "rect": {"Anchor": "BottomLeft", "Width": 100, "Fit": "Height"},
        "components": {"Column": {}}, "children": [{"name": "Box", "rect": {"Height": 30}}]})",
           R"({"name": "Other", "rect": {}, "components": {"Canvas": {}}, "children": [
        {"name": "Right", "rect": {"Anchor": "BottomLeft", "Width": 100, "Fit": "Height"},
         "components": {"Column": {}}}]})");
    auto& box = Ui<RectTransform>("Box");
    box.SetParent(&Get<RectTransform>("Other/Right"));
    Step();
    // The height changes only after the move, so the change has to reach the new column and not
    // the one the box came from.
    box.SetHeight(50);
    Step();
    EXPECT_EQ(Get<RectTransform>("Other/Right").Size(), Vector2(100, 50));
    EXPECT_EQ(Ui<RectTransform>("Left").Size(), Vector2(100, 0));
}

TEST_F(LayoutTest, AWrittenPositionSurvivesLayoutAndCopying) {
    LoadUi(R"({"name": "Box", "rect": {"Anchor": "TopLeft", "Size": [10, 10]}})");
    // The position refers to the pivot, here the top left corner, so a box of height 10 starts at
    // y 190. The copy is made before any frame has run and must take over the written position as
    // well.
    Ui<RectTransform>("Box").SetPosition({300, 200, 0});
    Instantiate(Find("Ui/Box"), &Find("Ui").GetTransform())->SetName("Copy");
    Step();
    EXPECT_THAT(Area("Box"), IsRect(300, 190, 10, 10));
    EXPECT_THAT(Area("Copy"), IsRect(300, 190, 10, 10));
}

TEST_F(LayoutTest, TextShrinksRatherThanSplitAWord) {
    LoadUi(R"({"name": "Text", "rect": {"Size": [120, 60]},
        "components": {"Text": {"Content": "Eigenverbrauch", "Size": 24, "MinSize": 10}}})");
    const TextLayout& layout = Ui<Text>("Text").Layout();
    EXPECT_EQ(layout.GetLines().size(), 1u);
    // The size lies between 10 and 24. The lower limit of 108 makes sure that the text shrinks no
    // further than it has to.
    EXPECT_THAT(layout.Size().x, testing::AllOf(testing::Gt(108), testing::Le(120)));
}

// Each group asks the levels below it for their size, and so does each fitted rectangle, and a text
// that changes at the bottom of a chain resizes every level of it. In a chain as deep as content
// may nest, one layout still costs each level about once.
TEST_F(LayoutTest, LayingOutANestedChainGrowsLinearlyWithItsDepth) {
    const double growth = GrowthOverFourfold(120, [&](int depth) {
        LoadUi(R"({"name": "Top", "rect": {"Anchor": "TopLeft", "Fit": "Both"},
            "components": {"Column": {"Padding": 1}}})");
        Transform* parent = &Ui<RectTransform>("Top");
        for (int level = 1; level < depth; ++level) {
            SceneObject& object = SceneObject::Create<RectTransform>("Level", parent);
            // The cast gives both branches the common type LayoutGroup&, without which the
            // conditional would not compile.
            auto& group = level % 2 ? static_cast<LayoutGroup&>(object.AddComponent<Row>())
                                    : object.AddComponent<Column>();
            group.SetPadding({1, 1, 1, 1});
            if (level % 3 == 0) {
                dynamic_cast<RectTransform&>(object.GetTransform()).SetFit(Fit::Both);
            }
            parent = &object.GetTransform();
        }
        Text& text = SceneObject::Create<RectTransform>("Leaf", parent).AddComponent<Text>();
        RectTransform& top = Ui<RectTransform>("Top");
        // The first layout happens while the chain is built, so the returned function holds just
        // the repeated ones.
        top.UpdateLayout();
        return [&top, &text] {
            for (int pass = 0; pass < 10; ++pass) {
                // The text alternates so that each pass really changes the leaf's size and no pass
                // finds everything up to date.
                text.SetContent(pass % 2 ? "end" : "ends");
                top.UpdateLayout();
            }
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
    const Rect top = Area("Top");
    const Rect leaf = Area("Leaf");
    // The last chain built has 4 * 120 levels, and each adds a padding of 1 on the left and at the
    // top.
    EXPECT_EQ(leaf.x - top.x, 4 * 120);
    EXPECT_EQ(top.Max().y - leaf.Max().y, 4 * 120);
    Text& text = Ui<Text>("Leaf");
    EXPECT_EQ(Ui<RectTransform>("Leaf").Size(),
              Vector2(*text.PreferredSize(kAcross), *text.PreferredSize(kUpward)));
}

}
}
