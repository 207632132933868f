/*
 * Small components that pass an event's value on to user interface elements: a number picks a text
 * ID, a flag shows or hides objects, and a toggle's state picks one of two texts. Each Describe
 * gives the fields and handlers the names by which they are known outside C++. ToggleEnableGOs and
 * CopyToggleText also apply their starting state in FirstUpdate, through the same handler that
 * later events use.
 */
#include "shell/chapter/ChapterAdaptors.h"

#include "content_framework/Elements.h"
#include "content_framework/localisation/UILocalisedText.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/text/Text.h"

#include <algorithm>

namespace orvanta {

// With three IDs, 2 gives index 1 and shows the second, 9 gives index 8 and is clamped to 2, and 0
// gives -1 and is clamped to 0.
void SetTextID::HandleTextIDChanged(int id) {
    // Wide, so that the smallest int stands for the first ID rather than wrapping round.
    const std::int64_t index = static_cast<std::int64_t>(id) - 1;
    // The empty list has to be caught before the clamp, whose upper bound would be -1, below its
    // lower bound.
    if (index == _idCurrent || !_localisedText || _ids.empty()) {
        return;
    }
    _idCurrent = std::clamp<std::int64_t>(index, 0, std::ssize(_ids) - 1);
    _localisedText->SetID(_ids[static_cast<std::size_t>(_idCurrent)]);
}

void ToggleEnableGOs::HideGOs(bool hide) {
    // Stored as well as applied, so a call that comes before FirstUpdate is repeated there and not
    // undone.
    _hideGOs = hide;
    // An object's activation hooks may rewrite the list.
    const std::vector<Ref<platform::SceneObject>> objects = _gos;
    for (platform::SceneObject* object : objects) {
        Elements::SetActive(object, !hide);
    }
}

void CopyToggleText::OnValueChanged(bool on) {
    // With either text missing neither is switched, so the remaining one is not turned off without
    // a partner to replace it.
    if (_original && _clone) {
        _clone->SetEnabled(on);
        _original->SetEnabled(!on);
    }
}

void CopyToggleText::FirstUpdate() {
    // The caption is copied once, here; a later change to the original's text does not reach the
    // clone.
    Elements::SetText(_clone, Elements::TextOf(_original));
    if (_toggle) {
        OnValueChanged(_toggle->IsOn());
    }
}

// The text names need not match the members: _ids is known as "_IDs".
void SetTextID::Describe(platform::TypeBuilder<SetTextID>& type) {
    type.Field("_localisedText", &SetTextID::_localisedText)
        .Field("_IDs", &SetTextID::_ids)
        .Handler("HandleTextIDChanged", &SetTextID::HandleTextIDChanged);
}

void IntForwardEvent::Describe(platform::TypeBuilder<IntForwardEvent>& type) {
    type.Field("_timeChanged", &IntForwardEvent::_timeChanged)
        .Handler("HandleTimeChanged", &IntForwardEvent::HandleTimeChanged);
}

void RuntimeOnlyEvent::Describe(platform::TypeBuilder<RuntimeOnlyEvent>& type) {
    type.Field("_event", &RuntimeOnlyEvent::_event).Handler("Invoke", &RuntimeOnlyEvent::Invoke);
}

void ToggleEnableGOs::Describe(platform::TypeBuilder<ToggleEnableGOs>& type) {
    type.Field("gos", &ToggleEnableGOs::_gos)
        .Field("hideGOs", &ToggleEnableGOs::_hideGOs)
        .Handler("HideGOs", &ToggleEnableGOs::HideGOs);
}

void CopyToggleText::Describe(platform::TypeBuilder<CopyToggleText>& type) {
    type.Field("_original", &CopyToggleText::_original)
        .Field("_clone", &CopyToggleText::_clone)
        .Field("_toggle", &CopyToggleText::_toggle)
        .Handler("OnValueChanged", &CopyToggleText::OnValueChanged);
}

}
