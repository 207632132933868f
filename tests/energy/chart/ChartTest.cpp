/*
 * Feeds samples of a day's generation and consumption to a chart and checks both the SVG text it
 * writes and the pixels drawn from it. Further tests place hour marks along an axis, with and
 * without a template to copy, and make sure that templates which would copy themselves are
 * refused. The last test checks the smoothing arithmetic without a scene.
 */
#include "energy/EnergyTest.h"
#include "energy/chart/ConvolutionHelper.h"
#include "energy/chart/GraphAdapter.h"
#include "energy/chart/GraphTimeline.h"
#include "energy/chart/ResolutionIdependentSVG.h"
#include "platform/render/texture/Texture2D.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "platform/window/Screen.h"

#include <sstream>

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Chart : public EnergyTest {
protected:
    // The viewport is 1440 wide, one unit for each minute of the day, and 100 high with y pointing
    // down. The half thickness of 0.75 becomes the stroke width of 1.5 expected below.
    Chart() {
        Load(R"([{"name": "Screen", "rect": {}, "components": {"Canvas": {}}, "children": [
            {"name": "Chart", "components": {"Image": {}, "ResolutionIdependentSVG": {},
                "GraphAdapter": {"_graphGenerator": ".", "_svgGraphic": "."},
                "SVGGraphBuilder": {"_viewportRect": [0, 0, 1440, 100], "_clipRect": [0, 0, 1440, 100],
                    "_graphRect": [0, 0, 1440, 100], "_graphs": [
                        {"_graphType": "InequationY_ge_0", "_fill": {"_isEnabled": true, "_color": "#ff0000"}},
                        {"_stroke": {"_isEnabled": true, "_halfThickness": 0.75}}, {}]}}}]}])");
    }

    // Both series go in before Build, since the vertical scale and the own-use curve depend on the
    // two together.
    std::string Build(const DaySamples& generation, const DaySamples& consumption) {
        GraphAdapter& adapter = Get<GraphAdapter>("Screen/Chart");
        adapter.SetPowerGeneration(generation);
        adapter.SetPowerConsumption(consumption);
        adapter.Build();
        return Get<ResolutionIdependentSVG>("Screen/Chart").SvgImageString();
    }
};

// The highest value, 5, spans the full height, so y = 100 - 20 * value: 1 gives 80 and 2 gives 60.
// The day closes with its first value at 1440. Own use is the smaller value at each sample: 0 of
// (0, 1) and 2 of (5, 2), hence 100 and 60. The filled path also starts and ends on the base line.
TEST_F(Chart, WritesGenerationConsumptionAndOwnUse) {
    const std::string svg = Build({{0, 0}, {720, 5}}, {{0, 1}, {720, 2}});
    EXPECT_THAT(svg, HasSubstr(R"(d="M0,100L0,100L720,0L1440,100L1440,100")"));
    EXPECT_THAT(svg, HasSubstr(R"(d="M0,80L720,60L1440,80")"));
    EXPECT_THAT(svg, HasSubstr(R"(d="M0,100L720,60L1440,100")"));
    EXPECT_THAT(svg, HasSubstr(R"(stroke-width="1.5")"));
}

TEST_F(Chart, WritesEachAttributeOnALineOfItsOwn) {
    std::istringstream document(Build({{0, 0}, {720, 5}}, {{0, 1}, {720, 2}}));
    int attributes = 0;
    for (std::string line; std::getline(document, line);) {
        // Counting equals signs counts attributes only as long as no attribute's value contains
        // one.
        const auto count = std::ranges::count(line, '=');
        EXPECT_LE(count, 1) << line;
        attributes += static_cast<int>(count);
    }
    EXPECT_EQ(attributes, 6 + 5 + 1 + 2 + 3 + 5 + 3) << "root, clip, its use and three paths";
}

TEST_F(Chart, IsDrawnAtThePixelsItCoversAndAgainAfterAResize) {
    Build({{0, 0}, {720, 5}}, {{0, 0}});
    // Resized after Build and with no second Build, so the new picture has to come from the change
    // of size itself.
    platform::Screen::SetResolution(400, 200);
    Step(2);
    const auto& picture =
        dynamic_cast<platform::Texture2D&>(*Get<platform::Image>("Screen/Chart").GetPicture());
    EXPECT_EQ(picture.Width(), 400);
    // Column 200 of 400 is minute 720, where the fill reaches full height. Column 20 is minute 72,
    // where it is a tenth as high, 20 of 200 rows, so row 150 is clear there.
    EXPECT_EQ(picture.Pixel(200, 150), (Color{1, 0, 0, 1}));
    EXPECT_EQ(picture.Pixel(20, 150).a, 0);
}

TEST_F(Chart, AHugePlotIsDrawnNoLargerThanAScreenAndStretched) {
    Build({{0, 0}, {720, 5}}, {{0, 0}});
    auto& rect = Get<platform::RectTransform>("Screen/Chart");
    // Twice the largest width drawn: 8192 by 2048 is halved to 4096 by 1024, which keeps the
    // proportions. The pixel checked is again at the middle of the day and three quarters along
    // the height.
    rect.SetWidth(8192);
    rect.SetHeight(2048);
    Step(2);
    const auto& picture =
        dynamic_cast<platform::Texture2D&>(*Get<platform::Image>("Screen/Chart").GetPicture());
    EXPECT_EQ(picture.Width(), 4096);
    EXPECT_EQ(picture.Height(), 1024);
    EXPECT_EQ(picture.Pixel(2048, 768), (Color{1, 0, 0, 1}));
}

TEST_F(Chart, GapsAndEmptyDaysLeaveAValidDocument) {
    // The sample that is no number is drawn as zero. As the peak is zero too, scaling by it would
    // divide zero by zero, yet the points must land on the base line at 100.
    EXPECT_THAT(Build({{0, std::nanf("")}, {720, 0}}, {{0, 0}}), HasSubstr("M0,100L0,100L720,100"));
    EXPECT_THAT(Build({}, {}), Not(HasSubstr("<path")));
}

TEST_F(Chart, PlacesTheHourMarksThatSceneDataGivesWithOrWithoutATemplateForTheOthers) {
    for (
        const std::string markTemplate :
        {"",
         R"("_markTemplate": {"children": [{"name": "Hour", "rect": {}, "components": {"Text": {}}}]},)"}) {
        Load(
            R"([{"name": "Axis", "components": {"GraphTimeline": {"_parent": ".", "_sizeHelper": "End",)" +
            markTemplate + R"("_marks": [{"_hour": 6, "Transform": "Six"}, {"_hour": 12}]}},
                 "children": [{"name": "End", "position": [240, 0, 0]}, {"name": "Six"}]}])");
        Step(2);
        // End lies at 240 for 24 hours, so an hour is 10 units and hour 6 belongs at 60.
        EXPECT_EQ(Find("Axis/Six").GetTransform().LocalPosition(), Vector3(60, 0, 0))
            << markTemplate;
        // The mark for hour 12 names no Transform. It gets an object only when there is a template
        // to copy, which makes the third child.
        EXPECT_EQ(Find("Axis").GetTransform().ChildCount(), markTemplate.empty() ? 2 : 3);
    }
    // These lines look at the scene of the last round, so the case with a template must stay last
    // in the list.
    EXPECT_EQ(Find("Axis/Mark_12").GetTransform().LocalPosition(), Vector3(120, 0, 0));
    EXPECT_EQ(Get<platform::Text>("Axis/Mark_12/Hour").Content(), "12");
}

TEST_F(Chart, MarksAreStillPlacedWhenTheAxisIsSwitchedOffBeforeItsLayout) {
    Load(R"([{"name": "Axis", "components": {"GraphTimeline": {"_parent": ".", "_sizeHelper": "End",
        "_marks": [{"_hour": 6, "Transform": "Six"}]}},
        "children": [{"name": "End", "position": [240, 0, 0]}, {"name": "Six"}]}])");
    // A single frame leaves the placing still pending when the axis goes off. End then moves to
    // 480, so hour 6 at 120 proves that the axis was measured after it came back; an earlier
    // measurement would give 60.
    Step();
    Find("Axis").SetActive(false);
    Find("Axis/End").GetTransform().SetLocalPosition({480, 0, 0});
    Find("Axis").SetActive(true);
    Step(2);
    EXPECT_EQ(Find("Axis/Six").GetTransform().LocalPosition(), Vector3(120, 0, 0));
}

TEST_F(Chart, AMarkTemplateThatHoldsTheMarksPlaceOrTheTimelineIsRefusedWithOneError) {
    // Copied into itself, each mark would take the earlier ones along: the marks would double with
    // every hour. Copied beside it, each mark would be a timeline of its own that copies itself.
    for (const auto& [parent, error] :
         {std::pair{"Row", "holds Chart/Axis/Row where its copies go"},
          {"..", "holds the GraphTimeline itself"}}) {
        // The template "." is the axis itself. Five of the six marks have no Transform and would
        // need a copy of it.
        Load(fmt::format(
            R"([{{"name": "Chart", "children": [{{"name": "Axis", "components": {{"GraphTimeline": {{
            "_parent": "{}", "_sizeHelper": "End", "_markTemplate": ".",
            "_marks": [{{"_hour": 6, "Transform": "Row/Six"}}, {{"_hour": 9}}, {{"_hour": 12}},
                {{"_hour": 15}}, {{"_hour": 18}}, {{"_hour": 21}}]}}}},
            "children": [{{"name": "End", "position": [240, 0, 0]}},
                         {{"name": "Row", "children": [{{"name": "Six"}}]}}]}}]}}])",
            parent));
        Step(2);
        // Placing the marks a second time must neither copy anything nor repeat the error.
        Get<GraphTimeline>("Chart/Axis").PlaceMarks();
        Step(2);

        // Chart, Axis, End, Row and Six: the five objects loaded and no copy. The mark that has
        // its own Transform is placed all the same.
        EXPECT_EQ(Find("Chart").Hierarchy().size(), 5u) << parent;
        EXPECT_EQ(Find("Chart/Axis/Row/Six").GetTransform().LocalPosition(), Vector3(60, 0, 0))
            << parent;
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(fmt::format(
                        "[GraphTimeline] Chart/Axis: _markTemplate names Chart/Axis, which {}: "
                        "nothing is copied",
                        error)))
            << parent;
    }
}

// Two templates of forty levels, each with a timeline at its bottom whose marks are the other
// template: every mark would copy the other template below it, without end, until the app crashed
// switching the deep tree off. The first mark that would be a copy inside a copy of itself is
// refused with one error, and the rest can be switched off and on again.
TEST_F(Chart, TemplatesWhoseTimelinesCopyEachOtherStopAtTheFirstCopyOfACopy) {
    // Builds from the inside out: the bottom with its timeline is level one, the loop wraps it in
    // 38 more, and the named root is the fortieth. With the End object beside the marks that makes
    // 41 objects for each template.
    const auto deep = [](const std::string& name, const std::string& marks) {
        std::string json = fmt::format(
            R"({{"name": "Bottom{}", "children": [{{"name": "End", "position": [240, 0, 0]}}],
            "components": {{"GraphTimeline": {{"_parent": ".", "_sizeHelper": "End",
            "_markTemplate": "/{}", "_marks": [{{"_hour": 6}}]}}}}}})",
            name, marks);
        for (int level = 2; level < 40; ++level) {
            json = fmt::format(R"({{"name": "L", "children": [{}]}})", json);
        }
        return fmt::format(R"({{"name": "{}", "children": [{}]}})", name, json);
    };
    // Templates is inactive, so the timelines inside the originals stay idle and copying begins at
    // Start.
    Load(R"([{"name": "Templates", "active": false, "children": [)" + deep("A", "Templates/B") +
         "," + deep("B", "Templates/A") +
         R"(]}, {"name": "Start", "children": [{"name": "End", "position": [240, 0, 0]}],
         "components": {"GraphTimeline": {"_parent": ".", "_sizeHelper": "End",
         "_markTemplate": "/Templates/A", "_marks": [{"_hour": 6}]}}}])");
    Run(1);
    // Start and its End, plus one copy of A and one of B below it. The bottom of B would copy A
    // again, inside the copy of A that is Mark_6, and is refused there.
    EXPECT_EQ(Find("Start").Hierarchy().size(), 2u + 2 * 41);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("/BottomB: _markTemplate names Templates/A, of which "
                                      "Start/Mark_6 above is a copy: nothing is copied")));
    Find("Start").SetActive(false);
    Step();
    Find("Start").SetActive(true);
    Run(1);
    // The first error was already taken from the log, so an empty log means that switching back on
    // reports nothing new.
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST(Convolution, WrapsRoundEvenWithAKernelLongerThanTheList) {
    // The kernel's centre is its middle entry, so a weight in front of it picks the previous
    // value, and the first place wraps round to the last. With seven entries the reach is three
    // back: place 0 reads -3, which wraps twice in a list of two to the value 2.
    EXPECT_THAT(ConvolutionHelper::Filter({1, 2, 3, 4}, {1, 0, 0}, false), ElementsAre(4, 1, 2, 3));
    EXPECT_THAT(ConvolutionHelper::Filter({1, 2}, {1, 0, 0, 0, 0, 0, 0}, false), ElementsAre(2, 1));
    // A width of zero must give a single weight of 1 rather than a division by zero.
    EXPECT_THAT(ConvolutionHelper::GaussianKernel1D(0, 0, true), ElementsAre(1));

    const std::vector<float> kernel = ConvolutionHelper::GaussianKernel1D(1, 2, true);
    // Entry 2 is the centre and entry 0 lies two away: exp(-2 * 2 / 2) = exp(-2) for a deviation
    // of 1. A ratio is compared because scaling the weights does not change it.
    EXPECT_FLOAT_EQ(kernel[0] / kernel[2], std::exp(-2.0f));
    // Weights that sum to one leave a flat list flat, even when the five of them wrap round three
    // values.
    EXPECT_FLOAT_EQ(ConvolutionHelper::Filter({7, 7, 7}, kernel, true)[0], 7);
    EXPECT_EQ(ConvolutionHelper::GetBinCoeff(5, 2), 10);
}

}
}
