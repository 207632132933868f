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

class UIMultiColorTransition;

/// One graphic and its scheme. Every state goes into the graphic's tint, never its own colour. A
/// fade that deactivation cuts short ends at its target.
class UIMultiColorTransitionItem {
public:
    /// Tells whoever listens that its object was deactivated.
    class DeactivatedEvent final : public platform::Component {
    public:
        Event<> Disabled;

        void Deactivated() override { Disabled.Raise(); }

        static void Describe(platform::TypeBuilder<DeactivatedEvent>&) {}
    };

    void StoreOriginalColor();
    void RestoreOriginalColor();
    /// Disabled is shown at once.
    void CrossFade(SelectableState state, float duration, UIMultiColorTransition& owner);
    void CrossFade(Color color, float duration, UIMultiColorTransition& owner);

    /// Listens, for the owner, to the deactivation of the graphic's object.
    void Bind(UIMultiColorTransition& owner);
    void Unbind(UIMultiColorTransition& owner) { SetDisableListener(nullptr, owner); }
    void SetDisableListener(DeactivatedEvent* listener, UIMultiColorTransition& owner);
    /// The graphic takes its target at once.
    void HandleDisable();

    static void Describe(platform::TypeBuilder<UIMultiColorTransitionItem>& type);

private:
    void SetTint(Color color);

    Ref<platform::Graphic> _uiGraphic;
    Shared<SOUIColorScheme> _colorSchemeAsset;
    Color _colorOriginal = Color::White();
    Color _colorTarget = Color::White();
    Ref<DeactivatedEvent> _disableListener;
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

    /// One of the items' graphics was deactivated: those whose objects are inactive now take their
    /// targets.
    void HandleItemDeactivated();

    static void Describe(platform::TypeBuilder<UIMultiColorTransition>& type);

private:
    Ref<platform::Selectable> _uiSelectableDriver;
    std::vector<UIMultiColorTransitionItem> _items;
    SelectableState _state = SelectableState::Normal;
};

}
