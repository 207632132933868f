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

void UIMultiColorTransitionItem::CrossFade(SelectableState state, float duration) const {
    if (!_colorSchemeAsset) {
        return;
    }
    switch (state) {
        case Normal:
            return CrossFade(_colorSchemeAsset->ColorSelectableNormal, duration);
        case Highlighted:
        case PressedOut:
            return CrossFade(_colorSchemeAsset->ColorSelectableHighlight, duration);
        case PressedIn:
            return CrossFade(_colorSchemeAsset->ColorSelectablePressed, duration);
        case Disabled:
            return CrossFade(_colorSchemeAsset->ColorSelectableDisabled, 0);
    }
    CrossFade(Color::Black(), duration);
}

void UIMultiColorTransitionItem::CrossFade(Color color, float duration) const {
    if (_uiGraphic) {
        _uiGraphic->CrossFadeTint(color, duration);
    }
}

void UIMultiColorTransitionItem::Describe(platform::TypeBuilder<UIMultiColorTransitionItem>& type) {
    type.Field("_uiGraphic", &UIMultiColorTransitionItem::_uiGraphic)
        .Field("_colorSchemeAsset", &UIMultiColorTransitionItem::_colorSchemeAsset);
}

void UIMultiColorTransition::FirstUpdate() {
    std::ranges::for_each(_items, &UIMultiColorTransitionItem::StoreOriginalColor);
    SetState(Normal);
}

void UIMultiColorTransition::Removed() {
    std::ranges::for_each(_items, &UIMultiColorTransitionItem::RestoreOriginalColor);
}

void UIMultiColorTransition::SetState(SelectableState state) {
    if (!_uiSelectableDriver) {
        return;
    }
    _state =
        Owner().IsActiveInHierarchy() && _uiSelectableDriver->Interactable() ? state : Disabled;
    SetStateColor(_state);
}

void UIMultiColorTransition::SetStateColor(SelectableState state) {
    for (const UIMultiColorTransitionItem& item : _items) {
        item.CrossFade(state, _uiSelectableDriver ? _uiSelectableDriver->Colors().fadeDuration : 0);
    }
}

void UIMultiColorTransition::OnPointerUp(const platform::PointerEvent&) {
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
        .Handler("SetStateColor", &UIMultiColorTransition::SetStateColor);
}

}
