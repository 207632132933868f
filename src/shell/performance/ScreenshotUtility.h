#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Component.h"

#include <deque>
#include <string>
#include <vector>

namespace orvanta {

namespace platform {
class Text;
}
class ScreenshotTakerRTTAccumulation;

/// One picture for the screenshot utility to take: a file name and the object to show in it.
class ScreenshotSetting final : public platform::Asset {
public:
    const std::string& FileName() const { return fileName; }
    void SetFileName(std::string value) { fileName = std::move(value); }

    static void Describe(platform::TypeBuilder<ScreenshotSetting>& type);

    std::string fileName;
    Ref<platform::SceneObject> screenshotObject;
};

/// A place kept for taking a series of product pictures. It takes none: nothing in the app calls
/// it, and its steps are empty.
class ScreenshotUtility final : public platform::Component {
public:
    void TakeScreenshot(const Shared<ScreenshotSetting>&) {}

    static void Describe(platform::TypeBuilder<ScreenshotUtility>& type);

private:
    std::vector<Shared<ScreenshotSetting>> _settings;
    Ref<ScreenshotTakerRTTAccumulation> _screenshotTaker;
    std::string _filePath;
    Ref<platform::Text> _text;
    std::deque<Shared<ScreenshotSetting>> _queue;
    Ref<platform::SceneObject> _currentObject;
};

}
