#pragma once

#include "platform/ui/controls/Selectable.h"
#include "platform/ui/graphics/Graphic.h"
#include "ui/color/ColorSchemeAssets.h"

#include <vector>

namespace orvanta {

enum class SelectableState {
    Normal,
    Highlighted,
    PressedIn,
    /// Pressed, with the pointer dragged off the control.
    PressedOut,
    Disabled,
};

/// One graphic and its scheme. Every state goes into the graphic's tint, never its own colour, and
/// the graphic itself finishes a fade that deactivation cuts short.
class UIMultiColorTransitionItem {
public:
    void StoreOriginalColor();
    void RestoreOriginalColor() const { CrossFade(_colorOriginal, 0); }
    /// Disabled is shown at once.
    void CrossFade(SelectableState state, float duration) const;
    void CrossFade(Color color, float duration) const;

    static void Describe(platform::TypeBuilder<UIMultiColorTransitionItem>& type);

private:
    Ref<platform::Graphic> _uiGraphic;
    Shared<SOUIColorScheme> _colorSchemeAsset;
    Color _colorOriginal = Color::White();
};

/// Follows the pointer by itself and fades several graphics between their schemes' colours.
class UIMultiColorTransition final : public platform::Component,
                                     public platform::PressHandler,
                                     public platform::HoverHandler {
public:
    SelectableState State() const { return _state; }
    /// Becomes Disabled while the object is inactive or the driver is not interactable.
    void SetState(SelectableState state);
    void SetStateColor(SelectableState state);

    void OnPointerDown(const platform::PointerEvent&) override {
        SetState(SelectableState::PressedIn);
    }
    void OnPointerUp(const platform::PointerEvent&) override;
    void OnPointerEnter(const platform::PointerEvent&) override;
    void OnPointerExit(const platform::PointerEvent&) override;

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<UIMultiColorTransition>& type);

private:
    Ref<platform::Selectable> _uiSelectableDriver;
    std::vector<UIMultiColorTransitionItem> _items;
    SelectableState _state = SelectableState::Normal;
};

}
