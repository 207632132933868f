#include "rendering/EffectTest.h"
#include "rendering/capture/ScreenshotTakerProxy.h"
#include "rendering/highlight/HighlightObjectsNormalOutline.h"
#include "rendering/material/MaterialConverters.h"
#include "rendering/material/MaterialSelecter.h"

namespace orvanta {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

using ForwardingLoopTest = EffectTest;

/// Each forwarder is led back to itself by a reference: the loop is refused once, with an error
/// naming the component and its field, and whatever else the forwarder reaches still works.
TEST_F(ForwardingLoopTest, AReferenceBackToTheForwarderIsRefusedOnceAndTheRestGoesOn) {
    struct Case {
        const char* objects;
        const char* error;
        /// One for each call that meets the loop.
        std::size_t errors;
        std::function<void(ForwardingLoopTest&)> call;
    };
    const auto highlighted = [](ForwardingLoopTest& test) {
        test.Get<HighlightObjects>("A").SetItems(
            HighlightObjectsItem::Single(&test.Find("Card"), 1));
        EXPECT_EQ(test.Get<HighlightObjectsNormalOutline>("Eye").Items().size(), 1u);
    };
    // The two empty entries of the project reference are one selection of nothing.
    const auto selected = [](ForwardingLoopTest& test) {
        EXPECT_EQ(test.Get<MaterialSelecter>("A").Select().size(), 1u);
    };
    const auto converted = [](ForwardingLoopTest& test) {
        Material* red = test.Get<Renderer>("Card").SharedMaterial();
        EXPECT_EQ(test.Get<ConvertMaterial>("A").Convert(red), red);
    };
    const auto captured = [](ForwardingLoopTest& test) {
        auto& proxy = test.Get<ScreenshotTakerProxy>("A");
        EXPECT_EQ(proxy.GetInfoCopy(), nullptr);
        proxy.TakeScreenshot(&test.Get<Camera>("Eye"));
        proxy.TakeScreenshotAsync(&test.Get<Camera>("Eye"));
    };
    const Case cases[] = {
        {R"({"name": "A", "components": {"HighlightObjectsProxy": {"_highlightObjects": [".", ".", "Eye"]}}})",
         "A (HighlightObjectsProxy) is called again through _highlightObjects", 1, highlighted},
        {R"({"name": "A", "components": {"HighlightObjectsProxy": {"_highlightObjects": ["B"]}}},
            {"name": "B", "components": {"HighlightObjectsProxy": {"_highlightObjects": ["C", "Eye"]}}},
            {"name": "C", "components": {"HighlightObjectsProxy": {"_highlightObjects": ["A"]}}})",
         "A (HighlightObjectsProxy)", 1, highlighted},
        {R"({"name": "A", "components": {
            "MaterialSelecterIncludeExclude": {"_include": [".", ":MaterialSelecterProjectReference"]},
            "MaterialSelecterProjectReference": {"_materials": [null, null]}}})",
         "A (MaterialSelecterIncludeExclude) is called again through _include and _exclude", 1,
         selected},
        // Round through the other list of the one it started from.
        {R"({"name": "A", "components": {"MaterialSelecterIncludeExclude": {"_include": ["B"]}}},
            {"name": "B", "components": {
            "MaterialSelecterIncludeExclude": {"_include": [":MaterialSelecterProjectReference"], "_exclude": ["A"]},
            "MaterialSelecterProjectReference": {"_materials": [null, null]}}})",
         "A (MaterialSelecterIncludeExclude)", 1, selected},
        {R"({"name": "A", "components": {
            "ConvertMaterialMultiple": {"_convertMaterialTemplates": [".", ":ConvertMaterialPassThrough"]},
            "ConvertMaterialPassThrough": {}}})",
         "A (ConvertMaterialMultiple) is called again through _convertMaterialTemplates", 1,
         converted},
        {R"({"name": "A", "components": {"ScreenshotTakerProxy": {"_screenshotTakerInstance": "."}}})",
         "A (ScreenshotTakerProxy) is called again through _screenshotTakerInstance", 3, captured},
        {R"({"name": "A", "components": {"ScreenshotTakerProxy": {"_screenshotTakerInstance": "B"}}},
            {"name": "B", "components": {"ScreenshotTakerProxy": {"_screenshotTakerInstance": "A"}}})",
         "A (ScreenshotTakerProxy)", 3, captured},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.objects);
        Show(Shape("Card", "#ff0000", R"("position": [0, 0, 2])") + ", " + row.objects,
             R"("HighlightObjectsNormalOutline": {})");
        row.call(*this);
        const std::vector<std::string> errors = log.TakeErrors();
        ASSERT_EQ(errors.size(), row.errors);
        EXPECT_THAT(errors.front(), HasSubstr(row.error));
    }
}

// The proxy switches its taker's object on to capture, and that object's activation asks the proxy
// for a shot of its own. That call does not come back into the forwarding that is under way, and
// both shots are taken; the same call into the same taker still is a loop.
TEST_F(ForwardingLoopTest, ACallThatTheTakersActivationMakesThroughTheProxyIsNoLoop) {
    for (const char* call : {"TakeScreenshot", "TakeScreenshotAsync"}) {
        SCOPED_TRACE(call);
        Show(fmt::format(R"({{"name": "Render", "active": false, "components": {{"Camera": {{}}}}}},
            {{"name": "A", "components": {{"ScreenshotTakerProxy": {{"_screenshotTakerInstance": "B"}}}}}},
            {{"name": "B", "active": false, "components": {{
                "ScreenshotTakerRTTSingle": {{"_info": {{"_cameraRender": "Render"}}}},
                "LifecycleEvent": {{"_onActivate": [{{"to": "/A:ScreenshotTakerProxy", "call": "{}", "with": "/Eye"}}]}}}}}})",
                         call));
        int shots = 0;
        Get<ScreenshotTaker>("B").Callbacks()->OnCaptureDone().Add(&Get<ScreenshotTaker>("B"),
                                                                   [&] { ++shots; });
        Get<ScreenshotTakerProxy>("A").TakeScreenshotAsync(&Eye());
        Step(3);
        const std::vector<std::string> errors = log.TakeErrors();
        if (std::string_view(call) == "TakeScreenshot") {
            EXPECT_EQ(shots, 2);
            EXPECT_THAT(errors, testing::IsEmpty());
        } else {
            EXPECT_EQ(shots, 1);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_THAT(errors.front(), HasSubstr("A (ScreenshotTakerProxy) is called again"));
        }
    }
}

}
}
