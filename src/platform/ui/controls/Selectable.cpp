/*
 * Derives a control's state from two pointer flags and its interactability, and shows it as a
 * tint. Pointer handlers change a flag and call RefreshState, which compares the computed state
 * with _state and runs Transition only when they differ. Activated computes the state afresh and
 * shows it without a fade. Derived controls that override a pointer or activation method call the
 * base version to keep this working.
 */
#include "platform/ui/controls/Selectable.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/events/UiEventSystem.h"
#include "platform/ui/graphics/Graphic.h"

namespace orvanta::platform {

Color StateColors::For(SelectionState state) const {
    // The array follows the numeric order of SelectionState, so a change to one needs the same
    // change to the other.
    return std::array{normal, highlighted, pressed, disabled}.at(static_cast<int>(state)) *
           multiplier;
}

void StateColors::Describe(TypeBuilder<StateColors>& type) {
    type.Field("Normal", &StateColors::normal)
        .Field("Highlighted", &StateColors::highlighted)
        .Field("Pressed", &StateColors::pressed)
        .Field("Disabled", &StateColors::disabled)
        .Field("Multiplier", &StateColors::multiplier)
        .Field("FadeDuration", &StateColors::fadeDuration);
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    // Starts at the control's own object and climbs to the root; one enabled group that is not
    // interactable is enough to block it.
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->Interactable()) {
            return false;
        }
    }
    return _interactable;
}

Graphic* Selectable::TargetGraphic() const {
    return _target ? _target.Get() : Owner().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _target = graphic;
}

void Selectable::SetColors(const StateColors& colors) {
    _colors = colors;
    // The qualified call bypasses overrides: the state has not changed, and only the tint needs to
    // be redone.
    Selectable::Transition(_state, true);
}

void Selectable::Select() {
    UiEventSystem::Instance().Select(&Owner());
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (_pressed) {
        // A press held off the control shows as highlighted, and as pressed again when the pointer
        // returns, since _pressed lasts until the release.
        return _hovered ? SelectionState::Pressed : SelectionState::Highlighted;
    }
    return _hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::RefreshState() {
    const SelectionState state = CurrentState();
    // The activity test comes first so that _state stays untouched while inactive; Activated
    // brings it up to date.
    if (IsActiveAndEnabled() && std::exchange(_state, state) != state) {
        Transition(state, false);
    }
}

void Selectable::Transition(SelectionState state, bool instant) {
    if (Graphic* target = TargetGraphic()) {
        target->CrossFadeTint(_colors.For(state), instant ? 0 : _colors.fadeDuration);
    }
    if (auto* group = Owner().GetComponent<CanvasGroup>(); group && _disabledAlpha < 1) {
        // The fade applies when the control's own flag is off, not when a surrounding group alone
        // disables it.
        group->SetAlpha(state == SelectionState::Disabled && !_interactable ? _disabledAlpha : 1);
    }
}

bool Selectable::Accepts(const PointerEvent& event) const {
    return event.IsPrimary() && IsActiveAndEnabled() && IsInteractable();
}

std::optional<Vector2> Selectable::LocalPoint(const RectTransform& rect,
                                              const PointerEvent& event) const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScreenToLocal(rect, event.position) : std::nullopt;
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    // Combined rather than assigned, so pressing a second mouse button does not cancel a primary
    // press. OnPointerUp likewise ignores the release of other buttons.
    _pressed |= event.IsPrimary();
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    _pressed &= !event.IsPrimary();
    RefreshState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _hovered = true;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _hovered = false;
    RefreshState();
}

void Selectable::Activated() {
    UiComponent::Activated();
    _state = CurrentState();
    Transition(_state, true);
}

void Selectable::Deactivated() {
    UiComponent::Deactivated();
    // Exit and release events do not reach an inactive component, so flags left set would show a
    // stale highlight or press on the next activation.
    _hovered = false;
    _pressed = false;
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Field("Interactable", &Selectable::_interactable, &Selectable::SetInteractable)
        .Field("Target", &Selectable::_target)
        .Field("Colors", &Selectable::_colors, &Selectable::SetColors)
        .Field("DisabledAlpha", &Selectable::_disabledAlpha);
}

}
