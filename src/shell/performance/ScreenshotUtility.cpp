/*
 * Registers the fields of the screenshot types under the names by which the scene and its assets
 * refer to them.
 */
#include "shell/performance/ScreenshotUtility.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/text/Text.h"
#include "rendering/capture/ScreenshotTakerRTTAccumulation.h"

namespace orvanta {

void ScreenshotSetting::Describe(platform::TypeBuilder<ScreenshotSetting>& type) {
    // The file name is reachable both as a field and as a property; both lead to the same string.
    type.Field("fileName", &ScreenshotSetting::fileName)
        .Field("screenshotObject", &ScreenshotSetting::screenshotObject)
        .Property("FileName", &ScreenshotSetting::FileName, &ScreenshotSetting::SetFileName);
}

void ScreenshotUtility::Describe(platform::TypeBuilder<ScreenshotUtility>& type) {
    // The queue and the current object are left out, so they are not among the described fields.
    type.Field("_settings", &ScreenshotUtility::_settings)
        .Field("_screenshotTaker", &ScreenshotUtility::_screenshotTaker)
        .Field("_filePath", &ScreenshotUtility::_filePath)
        .Field("_text", &ScreenshotUtility::_text);
}

}
