/*
 * Runs a list of conditional events once and then cleans up. Apply first lets every item test its
 * trigger and raise its event, collecting the results in one log entry. Then it disposes of all
 * items and finally removes the component.
 */
#include "core/application/CustomDependantEvent.h"

#include "core/components/ComponentHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void CustomDependantEventTrigger::Dispose() {
    if (_bDisposable) {
        // This destroys the object whose method is running, so nothing may use its members
        // afterwards.
        platform::DestroyNow(this);
    }
}

std::string CustomDependantEvent::CustomDependantEventItem::Description() const {
    return fmt::format("trigger: {} description: {}", _trigger ? _trigger->ID() : "null",
                       _sDescription);
}

bool CustomDependantEvent::CustomDependantEventItem::Apply() const {
    // The tests run left to right, so Match isn't asked when the item has no event or no trigger.
    if (!_onInvoke || !_trigger || !_trigger->Match()) {
        return false;
    }
    _onInvoke->Raise();
    return true;
}

void CustomDependantEvent::CustomDependantEventItem::Dispose() {
    if (_trigger) {
        _trigger->Dispose();
    }
    // Without its event an item can't fire again, even if Apply is called once more through its
    // handler.
    _onInvoke.reset();
}

void CustomDependantEvent::Apply() {
    std::string report = "[CustomDependantDestroy]\n";
    for (const CustomDependantEventItem& item : _items) {
        const bool applied = item.Apply();
        report += fmt::format("\t[{}] {}\n", applied ? "x" : " ", item.Description());
    }
    Log::Info(report);
    // Disposal waits for a second loop because items may share a trigger, and destroying it early
    // would take it from later items.
    for (CustomDependantEventItem& item : _items) {
        item.Dispose();
    }
    ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
}

void CustomDependantEventTrigger::Describe(
    platform::TypeBuilder<CustomDependantEventTrigger>& type) {
    type.Field("_bDisposable", &CustomDependantEventTrigger::_bDisposable);
}

void CustomDependantEvent::CustomDependantEventItem::Describe(
    platform::TypeBuilder<CustomDependantEventItem>& type) {
    using Self = CustomDependantEventItem;
    type.Field("_sDescription", &Self::_sDescription)
        .Field("_trigger", &Self::_trigger)
        .Field("_onInvoke", &Self::_onInvoke);
}

void CustomDependantEvent::Describe(platform::TypeBuilder<CustomDependantEvent>& type) {
    type.Field("_items", &CustomDependantEvent::_items)
        .Handler("Apply", &CustomDependantEvent::Apply);
}

}
