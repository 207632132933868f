/*
 * Raises events chosen by platform or define, in one pass for each platform that the mode selects.
 * Created picks the passes, Apply walks the items and logs each result, and the trigger decides
 * the match. Items keep their events between passes, so one item can fire several times.
 */
#include "core/application/PlatformDependantEvent.h"

#include "core/components/ComponentHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"

#include <algorithm>

namespace orvanta {

bool PlatformDependantEvent::PlatformDependantDestroyTrigger::Match(
    RuntimePlatform platform) const {
    return std::ranges::count(_platforms, platform) > 0;
}

bool PlatformDependantEvent::PlatformDependantDestroyTrigger::Match(const Defines& defines) const {
    // One shared define is enough: given A and B, a trigger listing B and C matches. Absent
    // defines never match.
    return defines && std::ranges::find_first_of(*defines, _defines) != defines->end();
}

bool PlatformDependantEvent::PlatformDependantDestroyItem::Apply(RuntimePlatform platform,
                                                                 const Defines& defines) const {
    // An item without an event is logged as not applied even if its trigger matches.
    if (!_onInvoke || !_trigger.Match(platform, defines)) {
        return false;
    }
    _onInvoke->Raise();
    return true;
}

void PlatformDependantEvent::Apply(RuntimePlatform platform, const Defines& defines) const {
    std::string report =
        fmt::format("[PlatformDependantComponentDestroy]\nPlatform: {}\nDefines: {}",
                    EnumName(platform), defines ? "" : "null");
    for (const std::string& define : defines.value_or(std::vector<std::string>())) {
        report += " | " + define;
    }
    report += "\nActions:\n";
    for (const PlatformDependantDestroyItem& item : _items) {
        report += fmt::format("\t[{}] {}\n", item.Apply(platform, defines) ? "x" : " ",
                              item.Description());
    }
    Log::Info(report);
}

void PlatformDependantEvent::Created() {
    using enum RuntimePlatform;
    // The modes are flags and can be combined: 5 is EditorTime plus Runtime, which makes four
    // passes, the editors first.
    if (HasFlag(_mode, EPlatformDependantDestroyMode::EditorTime)) {
        // An item that names two of these editors raises its event twice.
        for (RuntimePlatform editor : {WindowsEditor, MacEditor, LinuxEditor}) {
            Apply(editor, std::nullopt);
        }
    }
    if (HasFlag(_mode, EPlatformDependantDestroyMode::Runtime)) {
        // No defines are passed here or above, so the platform alone decides in these passes.
        Apply(ApplicationHelper::GetRuntimePlatform(), std::nullopt);
    }
    // Comes last because it removes this component, and it runs even when the mode selected no
    // pass.
    ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
}

void PlatformDependantEvent::PlatformDependantDestroyTrigger::Describe(
    platform::TypeBuilder<PlatformDependantDestroyTrigger>& type) {
    type.Field("_platforms", &PlatformDependantDestroyTrigger::_platforms)
        .Field("_defines", &PlatformDependantDestroyTrigger::_defines);
}

void PlatformDependantEvent::PlatformDependantDestroyItem::Describe(
    platform::TypeBuilder<PlatformDependantDestroyItem>& type) {
    using Self = PlatformDependantDestroyItem;
    type.Field("_sDescription", &Self::_sDescription)
        .Field("_trigger", &Self::_trigger)
        .Field("_onInvoke", &Self::_onInvoke);
}

void PlatformDependantEvent::Describe(platform::TypeBuilder<PlatformDependantEvent>& type) {
    using Self = PlatformDependantEvent;
    type.Field("_mode", &Self::_mode).Field("_items", &Self::_items).Property("Mode", &Self::Mode);
}

}
