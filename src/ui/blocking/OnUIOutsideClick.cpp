/*
 * Keeps the UI selection on its own object and reports a click outside when that selection is lost
 * while the pointer is elsewhere.
 */
#include "ui/blocking/OnUIOutsideClick.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/events/UiEventSystem.h"

namespace orvanta {

void OnUIOutsideClick::SetMouseIsOver(bool mouseIsOver) {
    _mouseIsOver = mouseIsOver;
    // Selects again on each enter and exit, since a press inside may have moved the selection to
    // another object.
    Select();
}

void OnUIOutsideClick::Select() {
    platform::UiEventSystem::Instance().Select(&Owner());
}

void OnUIOutsideClick::Activated() {
    SetMouseIsOver(platform::UiEventSystem::Instance().IsHovered(Owner()));
}

void OnUIOutsideClick::OnDeselect() {
    if (!_mouseIsOver) {
        _clickedOutside.Raise();
    }
}

void OnUIOutsideClick::Describe(platform::TypeBuilder<OnUIOutsideClick>& type) {
    type.Field("_clickedOutside", &OnUIOutsideClick::_clickedOutside);
}

}
