/*
 * Draws small scenes and compares single pixels, so the tests cover the whole way from a scene
 * description through layout and batching to the screen. Pixels and touches count from the bottom
 * left, whereas the immediate GUI counts from the top. Most tests load a scene, call Draw once and
 * then look; those about caching or recovery draw again and compare with the earlier state. The
 * figures rest on a screen of 160 by 120 pixels.
 */
#include "platform/gui/Gui.h"
#include "platform/render/camera/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/UiEventSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "support/Operated.h"
#include "support/RenderTest.h"
#include "support/Scaling.h"

namespace orvanta::platform {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
// Ends in a comma, so another element has to follow it in the list.
const std::string kWhitePage = R"({"components": {"Image": {}}},)";

class CanvasDrawingTest : public Operated<RenderTest> {
protected:
    void Draw() { runtime->Step(kFrame, true); }
};

TEST_F(CanvasDrawingTest, LaterSiblingsBlendOnTopWithinTheirClip) {
    // The child's negative margin makes it larger than its parent, which clips it to 40 by 40
    // pixels. Cyan times the blue tint is blue, and at half alpha over red that gives (0.5, 0,
    // 0.5). Pixel 39 is the last one inside and 40 the first outside.
    LoadUi(R"({"components": {"Image": {"Color": "#ff0000"}}},
        {"rect": {"Anchor": "BottomLeft", "Size": [40, 40], "Clip": true}, "components": {"CanvasGroup": {"Alpha": 0.5}},
         "children": [{"rect": {"Margin": -100}, "components": {"Image": {"Color": "#00ffff", "Tint": "#0000ff"}}}]})");
    Draw();
    EXPECT_THAT(Pixel(39, 39), IsColor({0.5f, 0, 0.5f}));
    EXPECT_THAT(Pixel(40, 39), IsColor(kRed));
    EXPECT_THAT(Pixel(39, 40), IsColor(kRed));
}

TEST_F(CanvasDrawingTest, CornersAreRoundAndEdgesSharpEvenBetweenPixels) {
    // The offset of 10.4 must snap to 10, or pixel 10 would be a blend. The outline then covers 10
    // and 11, and the fill starts at 12. With a radius of 16 the centre of the corner is at (26,
    // 26), about 19 pixels from pixel (12, 12), which therefore stays white.
    LoadUi(kWhitePage +
           R"({"rect": {"Anchor": "BottomLeft", "Size": [80, 60], "Offset": [10.4, 10.4]},
        "components": {"Image": {"Color": "#ff0000", "Radius": 16, "Outline": 2, "OutlineColor": "#0000ff"}}})");
    Draw();
    EXPECT_THAT(Pixel(12, 12), IsColor(Color::White()));
    EXPECT_THAT(Pixel(9, 40), IsColor(Color::White()));
    EXPECT_THAT(Pixel(10, 40), IsColor(kBlue));
    EXPECT_THAT(Pixel(12, 40), IsColor(kRed));
}

TEST_F(CanvasDrawingTest, APictureIsUprightAndContained) {
    LoadUi(kWhitePage + R"({"name": "Image", "components": {"Image": {"Fit": "Contain"}}})");
    // One pixel wide and two high, so at the full height of 120 it is 60 wide and covers x from 50
    // to 110. Pixel 45 lies just outside. Row 0 of the texture is the lower one.
    const auto picture = MakeShared<Texture2D>(1, 2);
    picture->SetPixel(0, 0, kRed);
    picture->SetPixel(0, 1, kBlue);
    Ui<Image>("Image").SetPicture(picture);
    Draw();
    EXPECT_THAT(Pixel(80, 5), IsColor(kRed));
    EXPECT_THAT(Pixel(80, 115), IsColor(kBlue));
    EXPECT_THAT(Pixel(45, 60), IsColor(Color::White()));
}

TEST_F(CanvasDrawingTest, GlyphsAreDrawnForTheSizeTheyHaveOnScreen) {
    // The ink across the stem of an "I", from its first inked pixel to its last. A scaled text is
    // not snapped to pixels, so each starts on a whole pixel.
    const auto stem = [this](float scale, float size) {
        LoadUi(kWhitePage + fmt::format(R"({{"rect": {{"Size": [16, 16]}}, "scale": {},
            "components": {{"Text": {{"Size": {}, "Content": "I", "Weight": "Bold", "Align": "Left",
            "Color": "#000000"}}}}}})",
                                        scale, size));
        Draw();
        std::vector<float> ink;
        for (int x = 0; x < kWidth; ++x) {
            const float value = 1 - Pixel(x, 60).r;
            // Once ink has started, lighter pixels are kept as well, so a gap inside the stem
            // would show. The empty ones after it are cut off below.
            if (value > 0.02f || !ink.empty()) {
                ink.push_back(value);
            }
        }
        while (!ink.empty() && ink.back() <= 0.02f) {
            ink.pop_back();
        }
        return ink;
    };
    struct Case {
        int size;
        int leastSolid;
        int mostGrey;
    };
    // At 96 pixels at least 12 solid columns and at most 4 grey ones are allowed, at 12 pixels at
    // least 1 and at most 2.
    for (const auto& [size, leastSolid, mostGrey] : {Case{96, 12, 4}, Case{12, 1, 2}}) {
        const std::vector<float> own = stem(1, size);
        EXPECT_GE(std::ranges::count_if(own, [](float ink) { return ink > 0.98f; }), leastSolid)
            << size;
        EXPECT_LE(std::ranges::count_if(own, [](float ink) { return ink <= 0.98f; }), mostGrey)
            << size;
        for (const float scale : {4.0f, 0.25f}) {
            // Size and scale cancel out: 96 becomes 24 at scale 4 and 384 at scale 0.25. A glyph
            // drawn at its nominal size and then stretched would have softer edges than the
            // unscaled one. Pointwise also requires the same number of pixels.
            EXPECT_THAT(stem(scale, size / scale),
                        testing::Pointwise(testing::FloatNear(0.02f), own))
                << scale << " times " << size / scale;
        }
    }
}

TEST_F(CanvasDrawingTest, AnUmlautStaysApartFromItsLetterAtTwelveAndNinetySixPixels) {
    for (const int size : {12, 96}) {
        LoadUi(kWhitePage + R"({"components": {"Text": {"Size": )" + std::to_string(size) +
               R"(, "Content": "Ä", "Align": "Center", "Color": "#000000"}}})");
        Draw();
        // Rows with ink, from the top: the dots, a clear gap, the letter.
        std::string rows;
        int solid = 0;
        int grey = 0;
        for (int y = kHeight - 1; y >= 0; --y) {
            float darkest = 1;
            for (int x = 0; x < kWidth; ++x) {
                const float value = Pixel(x, y).r;
                darkest = std::min(darkest, value);
                solid += value < 0.1f;
                grey += value >= 0.1f && value < 0.9f;
            }
            const char kind = darkest < 0.5f ? '#' : ' ';
            // Notes a row just when its kind changes and skips the empty rows at the top. A letter
            // with dots thus gives "# #", followed by a blank if there are empty rows below, which
            // is why three characters are compared.
            if (rows.empty() ? kind == '#' : rows.back() != kind) {
                rows += kind;
            }
        }
        EXPECT_EQ(rows.substr(0, 3), "# #") << size;
        EXPECT_EQ(std::ranges::count(rows, '#'), 2) << size;
        EXPECT_GE(solid, 4) << size;
        // Strokes at 12 pixels are mostly edge, so the limit on grey pixels applies to the large
        // size alone.
        if (size == 96) {
            EXPECT_LT(grey * 4, solid);
        }
    }
}

/// Counts how often the layout reaches the object that it is on.
class Arrangements final : public Component, public LayoutController {
public:
    // Places nothing, so counting does not disturb the layout it observes.
    void Arrange(int) override { ++count; }

    int count = 0;
};

TEST_F(CanvasDrawingTest, TwoHundredElementsAreOneDrawAndNotLaidOutOrBuiltTwice) {
    std::string cells = R"({"name": "First", "components": {"Text": {"Content": "Ä"}}})";
    for (int i = 0; i < 100; ++i) {
        // Each round adds a rounded image and an icon inside it, 200 elements in all beside the
        // text. Shapes, icons and glyphs must share one draw.
        cells +=
            R"(, {"components": {"Image": {"Radius": 3}}, "children": [{"components": {"Icon": {"Name": "sun"}}}]})";
    }
    LoadUi(R"({"name": "Grid", "components": {"Grid": {"CellSize": [12, 12]}}, "children": [)" +
           cells + "]}");
    const Arrangements& arrangements = Find("Ui/Grid").AddComponent<Arrangements>();
    Draw();
    // Taken after the first frame, which has to lay out and build everything. The second frame
    // changes nothing and must leave both numbers alone.
    const int revision = Get<Canvas>("Ui").BatchRevision();
    const int arranged = arrangements.count;
    Draw();
    EXPECT_EQ(Graphics::Counts().draws, 1);
    EXPECT_EQ(Get<Canvas>("Ui").BatchRevision(), revision);
    EXPECT_EQ(arrangements.count, arranged);

    Ui<Text>("First").SetContent("a b");
    Draw();
    EXPECT_GT(arrangements.count, arranged);
    // Exactly one rebuild for the change, even though the layout runs again.
    EXPECT_EQ(Get<Canvas>("Ui").BatchRevision(), revision + 1);
    // Three characters make three quads, the space included.
    EXPECT_EQ(Ui<Text>("First").CurrentMesh().vertices.size(), 3u * UiMesh::kQuadVertices);
}

TEST_F(CanvasDrawingTest, TextSurvivesAFullAtlas) {
    LoadUi(
        kWhitePage +
        R"({"components": {"Text": {"Content": "I", "Size": 96, "Align": "Center", "Color": "#ff0000"}}})");
    Draw();
    const int generation = MaskAtlas::Instance().Generation();
    // A new key in each round means no mask is found already stored, so the atlas fills up until
    // its generation changes. The places the text got in its first frame no longer hold then, and
    // the next Draw must fetch its glyph again.
    for (int i = 0; MaskAtlas::Instance().Generation() == generation; ++i) {
        MaskAtlas::Instance().Find({MaskAtlas::Kind::Icon, 0, {i}}, [] { return Mask(500, 500); });
    }
    Draw();
    EXPECT_THAT(CenterPixel(), IsColor(kRed));
}

TEST_F(CanvasDrawingTest, AWorldCanvasIsSeenAndHitThroughTheCameraAndHiddenByNearerThings) {
    // The sign is 200 by 100 at scale 0.01, so 2 by 1 units, and its left edge is at the origin.
    // It appears to the right of the screen's middle at x = 80: pixel 110 is on it and pixel 50,
    // equally far to the left, is not. The cube is nearer to the camera and covers the sign around
    // the middle, as at 83.
    Load(
        R"([{"name": "Camera", "position": [0, 0, -5], "components": {"Camera": {"ClearMode": "SolidColor", "BackgroundColor": "#ffffff"}}},
        {"name": "Cube", "position": [0, 0, -2], "scale": 0.3, "components": {"MeshRenderer": {"Shape": "Cube", "Material": {"shader": "Unlit", "_Color": "#0000ff"}}}},
        {"name": "Sign", "rect": {"Anchor": "Left", "Size": [200, 100]}, "scale": 0.01,
         "components": {"Canvas": {"Mode": "World"}, "Image": {"Color": "#ff0000"}}}])");
    Draw();
    EXPECT_THAT(Pixel(110, 60), IsColor(kRed));
    EXPECT_THAT(Pixel(83, 60), IsColor(kBlue));
    EXPECT_THAT(Pixel(50, 60), IsColor(Color::White()));
    EXPECT_EQ(UiEventSystem::Raycast({110, 60}).size(), 1u);
    EXPECT_EQ(UiEventSystem::Raycast({50, 60}).size(), 0u);
}

class Overlay final : public Component, public GuiDrawer {
public:
    void OnGui() override {
        Gui::Area("Top", {0, 0, 160, 60}, kBlue, [this] {
            // A button returns whether it was pressed in this call, so the sum counts the clicks.
            clicks += Gui::Button("Press", {.height = 30, .fullWidth = true});
            if (fails) {
                // Leaves the area halfway, so whatever the area has set up must be undone by the
                // exception's passage. The line below is not drawn in that frame.
                throw std::runtime_error("failed in an area");
            }
        });
        Gui::Line({0, 100}, {160, 100}, kRed, 4, false);
    }

    int clicks = 0;
    bool fails = false;
};

// Planes in a world canvas, such as the links of a carrousel, are drawn in the order of their
// places.
TEST_F(CanvasDrawingTest, PlanesInAWorldCanvasAreOrderedInTimeThatGrowsWithThem) {
    std::vector<Canvas*> ordered;
    const double growth = GrowthOverFourfold(1000, [&](int n) {
        // An empty frame first, so that the planes of all runs do not count as made in one.
        Load("[]");
        Step();
        std::string planes = R"({"rect": {}, "components": {"Canvas": {}}})";
        // Starts at 1 because the list already holds its first plane.
        for (int i = 1; i < n; ++i) {
            planes += R"(, {"rect": {}, "components": {"Canvas": {}}})";
        }
        Load(R"([{"name": "World", "rect": {}, "components": {"Canvas": {"Mode": "World"}},
            "children": [)" +
             planes + "]}]");
        return [&] {
            for (int i = 0; i < 20; ++i) {
                ordered = Canvas::InDrawOrder();
            }
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
    const auto& planes = Find("World").GetTransform().Children();
    // The one extra is the world canvas itself, which is drawn before its planes.
    ASSERT_EQ(ordered.size(), planes.size() + 1);
    EXPECT_EQ(&ordered.front()->Owner(), &Find("World"));
    // Moves the second plane to the front. planes is read again after the move and has to follow
    // the new order, with the moved plane now at index 0.
    planes[1]->SetSiblingIndex(0);
    ordered = Canvas::InDrawOrder();
    EXPECT_EQ(&ordered[1]->GetTransform(), planes[0]);
    EXPECT_EQ(&ordered.back()->GetTransform(), planes.back());
}

TEST_F(CanvasDrawingTest, TheImmediateGuiCountsFromTheTopTakesTouchesAndOutlivesAnException) {
    Overlay& overlay = Add<Overlay>();
    overlay.fails = true;
    Draw();
    // The exception ends up as a single logged error and does not leave Draw.
    EXPECT_EQ(log.TakeErrors().size(), 1u);

    overlay.fails = false;
    Draw();
    // 110 from the bottom is 10 from the top, within the button's height of 30.
    InputQueue::TouchBegin(0, {80, 110});
    InputQueue::TouchEnd(0, {80, 110});
    // Further frames must not count the same touch again.
    for (int i = 0; i < 3; ++i) {
        Draw();
    }
    EXPECT_EQ(overlay.clicks, 1);
    // 70 from the bottom is 50 from the top, inside the area but below the button. The line at 100
    // from the top is at 20 from the bottom.
    EXPECT_THAT(Pixel(80, 70), IsColor(kBlue));
    EXPECT_THAT(Pixel(80, 20), IsColor(kRed));
}

}
}
