/*
 * Tints a group of graphics by the state of one control. Pointer events go through SetState, which
 * settles the state, and SetStateColor, which has each item look up its scheme's colour and fade
 * to it over the driver's fade duration. An item remembers its target, and a listener on the
 * graphic's object reports deactivation back to the owner, so that a fade cut short can be
 * finished.
 */
#include "ui/buttons/UIMultiColorTransition.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace orvanta {

using enum SelectableState;

void UIMultiColorTransitionItem::StoreOriginalColor() {
    if (_uiGraphic) {
        _colorOriginal = _uiGraphic->Tint();
    }
}

void UIMultiColorTransitionItem::RestoreOriginalColor() {
    SetTint(_colorOriginal);
}

void UIMultiColorTransitionItem::CrossFade(SelectableState state, float duration,
                                           UIMultiColorTransition& owner) {
    if (!_uiGraphic || !_colorSchemeAsset) {
        return;
    }
    switch (state) {
        case Normal:
            return CrossFade(_colorSchemeAsset->ColorSelectableNormal, duration, owner);
        // With the pointer off the control, a press shows the highlight colour; the pressed one
        // returns when the pointer does.
        case Highlighted:
        case PressedOut:
            return CrossFade(_colorSchemeAsset->ColorSelectableHighlight, duration, owner);
        case PressedIn:
            return CrossFade(_colorSchemeAsset->ColorSelectablePressed, duration, owner);
        case Disabled:
            // Also the target, so that a graphic hidden and shown again still looks disabled.
            return CrossFade(_colorSchemeAsset->ColorSelectableDisabled, 0, owner);
    }
    CrossFade(Color::Black(), duration, owner);
}

void UIMultiColorTransitionItem::CrossFade(Color color, float duration,
                                           UIMultiColorTransition& owner) {
    // Stored whether or not there is a fade, as HandleDisable goes by it.
    _colorTarget = color;
    if (duration > 0) {
        // Only a fade that takes time can be cut short, so the listener is added with the first
        // such one.
        Bind(owner);
        if (_uiGraphic) {
            _uiGraphic->CrossFadeTint(color, duration);
        }
    } else {
        SetTint(color);
    }
}

void UIMultiColorTransitionItem::Bind(UIMultiColorTransition& owner) {
    if (_disableListener || !_uiGraphic) {
        return;
    }
    SetDisableListener(&_uiGraphic->Owner().GetOrAddComponent<DeactivatedEvent>(), owner);
}

void UIMultiColorTransitionItem::SetDisableListener(DeactivatedEvent* listener,
                                                    UIMultiColorTransition& owner) {
    // The old listener lets go of the owner before it is replaced; Unbind passes null, which
    // leaves none.
    if (_disableListener) {
        _disableListener->Disabled.Remove(&owner, &UIMultiColorTransition::HandleItemDeactivated);
    }
    _disableListener = listener;
    if (listener) {
        listener->Disabled.Add(&owner, &UIMultiColorTransition::HandleItemDeactivated);
    }
}

void UIMultiColorTransitionItem::HandleDisable() {
    // The owner passes one graphic's deactivation on to all items; those still active go on with
    // their fades.
    if (_uiGraphic && !_uiGraphic->Owner().IsActiveInHierarchy()) {
        SetTint(_colorTarget);
    }
}

void UIMultiColorTransitionItem::SetTint(Color color) {
    if (_uiGraphic) {
        _uiGraphic->CrossFadeTint(color, 0);
    }
}

void UIMultiColorTransitionItem::Describe(platform::TypeBuilder<UIMultiColorTransitionItem>& type) {
    type.Field("_uiGraphic", &UIMultiColorTransitionItem::_uiGraphic)
        .Field("_colorSchemeAsset", &UIMultiColorTransitionItem::_colorSchemeAsset);
}

void UIMultiColorTransition::FirstUpdate() {
    // The tints are read before SetState changes them, or RestoreOriginalColor would bring back a
    // state's colour.
    std::ranges::for_each(_items, &UIMultiColorTransitionItem::StoreOriginalColor);
    SetState(Normal);
}

void UIMultiColorTransition::Removed() {
    for (UIMultiColorTransitionItem& item : _items) {
        // Unbound first, so that a later deactivation cannot put the target back over the original
        // tint.
        item.Unbind(*this);
        item.RestoreOriginalColor();
    }
}

void UIMultiColorTransition::HandleItemDeactivated() {
    std::ranges::for_each(_items, &UIMultiColorTransitionItem::HandleDisable);
}

void UIMultiColorTransition::SetState(SelectableState state) {
    if (!_uiSelectableDriver) {
        return;
    }
    // The pointer handlers come through here too, so while the driver is not interactable even a
    // press ends as Disabled.
    _state =
        Owner().IsActiveInHierarchy() && _uiSelectableDriver->Interactable() ? state : Disabled;
    SetStateColor(_state);
}

void UIMultiColorTransition::SetStateColor(SelectableState state) {
    // A direct call can get here without a driver; the colours are then set at once.
    const float duration = _uiSelectableDriver ? _uiSelectableDriver->Colors().fadeDuration : 0;
    for (UIMultiColorTransitionItem& item : _items) {
        item.CrossFade(state, duration, *this);
    }
}

void UIMultiColorTransition::OnPointerUp(const platform::PointerEvent&) {
    // A press released off the control goes PressedIn, PressedOut, Normal; one that leaves and
    // returns goes PressedIn, PressedOut, PressedIn, Highlighted.
    SetState(_state == PressedOut ? Normal : Highlighted);
}

void UIMultiColorTransition::OnPointerEnter(const platform::PointerEvent&) {
    SetState(_state == PressedOut ? PressedIn : Highlighted);
}

void UIMultiColorTransition::OnPointerExit(const platform::PointerEvent&) {
    SetState(_state == PressedIn ? PressedOut : Normal);
}

void UIMultiColorTransition::Describe(platform::TypeBuilder<UIMultiColorTransition>& type) {
    type.Field("_uiSelectableDriver", &UIMultiColorTransition::_uiSelectableDriver)
        .Field("_items", &UIMultiColorTransition::_items)
        .Property("State", &UIMultiColorTransition::State, &UIMultiColorTransition::SetState)
        .Handler("SetStateColor", &UIMultiColorTransition::SetStateColor)
        .Handler("HandleItemDeactivated", &UIMultiColorTransition::HandleItemDeactivated);
}

}
