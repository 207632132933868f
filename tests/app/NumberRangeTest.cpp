/*
 * Builds a one-object scene from each row of a table, loads it and compares the logged errors with
 * the row's text. The rows reach their numbers in different ways: through plain fields, a field
 * nested in another and the arguments of a call.
 */
#include "app/AppTypes.h"
#include "platform/reflect/Property.h"
#include "support/RuntimeTest.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class NumberRange : public RuntimeTest {
protected:
    NumberRange() : RuntimeTest(RegisterAppTypes) {}
};

/// Numbers that size an allocation, a render pass or work without a pause, each given far past
/// its range as content could write it: each is clamped with one error.
TEST_F(NumberRange, ANumberThatSizesWorkIsClampedWithOneErrorWhereverContentGivesIt) {
    // The object text goes in ahead of the components, so it has to end with a comma when it is
    // not empty.
    struct Case {
        const char* type;
        const char* fields;
        const char* error;
        const char* object = "";
    };
    const Case cases[] = {
        {"UILog", R"("_iLogLength": 2000000000)", "_iLogLength is 2000000000, which it takes only"},
        {"ReflectiveFloorCamera", R"("_iTextureSize": 16384)", "_iTextureSize is 16384, which"},
        {"RenderTextureFromResolution", R"("_fTextureScale": 1e9)",
         "_fTextureScale is 1000000000, which"},
        {"RenderTextureFromResolution",
         R"("_onRenderTextureCreated": [{"call": "CreateRenderTexture", "with": [16384, 16384]}])",
         "CreateRenderTexture is 16384, which"},
        {"UpdateClient3", R"("_downloadRetryCount": -2000000000)",
         "_downloadRetryCount is -2000000000, which"},
        {"AssetBundleLoader", R"("_maxConcurrentProcesses": 2000000000)",
         "_maxConcurrentProcesses is 2000000000, which"},
        {"ScreenshotTakerRTTSingle", R"("_info": {"_iRenderWidthFixed": 20000})",
         "_info._iRenderWidthFixed is 20000, which"},
        {"ScreenshotTakerRTTSingle", R"("_info": {"_fRenderSizeRelative": 100})",
         "_info._fRenderSizeRelative is 100, which"},
        {"Grid", R"("Columns": 2147483647)", "Columns is 2147483647, which", R"("rect": {},)"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.type);
        // Doubled braces come out single, so the first row ends in "components": {"UILog":
        // {"_iLogLength": 2000000000}}}].
        Load(fmt::format(R"([{{"name": "It", {} "components": {{"{}": {{{}}}}}}}])", each.object,
                         each.type, each.fields));
        // Exactly one error has to match, so a second report of the same number fails too.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(each.error)));
        Step(2);
        // Errors logged while stepping are dropped here, or they would count against the next row.
        log.TakeErrors();
    }
}

}
}
