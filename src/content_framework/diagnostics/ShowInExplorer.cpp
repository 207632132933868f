#include "content_framework/diagnostics/ShowInExplorer.h"

#include "content_framework/WaitFrames.h"
#include "core/components/RoutineHelper.h"
#include "core/values/BasicTypesHelper.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Time.h"
#include "platform/services/Strings.h"

#include <optional>

namespace orvanta {

namespace {

/// The frame in which the browser was last started.
struct LastShown {
    std::optional<int> frame;
};

}

void ShowInExplorer::ShowInExplorerStatic(const std::string& filePath) {
    // One browser a frame: content that asks a thousand times would otherwise start a thousand.
    auto& lastShown = platform::RuntimeLocal<LastShown>();
    if (!filePath.empty() && lastShown.frame != platform::Time::FrameCount()) {
        lastShown.frame = platform::Time::FrameCount();
        BasicTypesHelper::RunProcess(
            "explorer.exe", {"/select," + platform::Strings::Replace(filePath, "/", "\\")}, false);
    }
}

void ShowInExplorer::ShowDelayed(const std::string& filePath, int delay) {
    // No frames need no routine, so they are not refused where none can start.
    if (delay <= 0) {
        ShowInExplorerStatic(filePath);
        return;
    }
    RoutineHelper::StartRoutine(this, ShowAfter(filePath, delay), true);
}

Routine ShowInExplorer::ShowAfter(std::string filePath, int frames) {
    co_await WaitFrames(frames);
    ShowInExplorerStatic(filePath);
}

void ShowInExplorer::Describe(platform::TypeBuilder<ShowInExplorer>& type) {
    type.Field("_frameDelay", &ShowInExplorer::_frameDelay)
        .Handler("Show", &ShowInExplorer::Show)
        .Handler("ShowDelayed", Overload<const std::string&>(&ShowInExplorer::ShowDelayed))
        .Handler("ShowDelayed", Overload<const std::string&, int>(&ShowInExplorer::ShowDelayed));
}

}
