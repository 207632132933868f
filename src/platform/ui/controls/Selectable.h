#pragma once

#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/layout/UiComponent.h"

namespace orvanta::platform {

class Graphic;

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

/// The tints of a control.
struct StateColors {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.86f, 0.86f, 0.86f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float multiplier = 1;
    float fadeDuration = 0.1f;

    /// With the multiplier applied.
    Color For(SelectionState state) const;

    static void Describe(TypeBuilder<StateColors>& type);
};

/// Base of the controls: follows the pointer through four states and tints a graphic for each.
class Selectable : public UiComponent,
                   public PressHandler,
                   public HoverHandler,
                   public SelectionHandler {
public:
    /// The control's own flag.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// The flag, and that of every canvas group around it.
    bool IsInteractable() const;

    /// The graphic that is tinted: the one on its own object unless another is set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const StateColors& Colors() const { return _colors; }
    void SetColors(const StateColors& colors);

    /// Makes it the event system's selected object.
    void Select();
    /// Shows the state that it is in, if that has changed.
    void RefreshState();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void Activated() override;
    void Deactivated() override;

    static void Describe(TypeBuilder<Selectable>& type);

protected:
    /// Shows a state: on each change, and at once on activation.
    virtual void Transition(SelectionState state, bool instant);

    /// Whether it is active and interactable, and the event is of the primary button.
    bool Accepts(const PointerEvent& event) const;
    /// The event's position in the coordinates of a rectangle on the control's canvas.
    std::optional<Vector2> LocalPoint(const RectTransform& rect, const PointerEvent& event) const;

private:
    SelectionState CurrentState() const;

    bool _interactable = true;
    Ref<Graphic> _target;
    StateColors _colors;
    /// Below 1, a canvas group on its object fades the whole control to this while it is disabled.
    float _disabledAlpha = 1;

    SelectionState _state = SelectionState::Normal;
    bool _hovered = false;
    bool _pressed = false;
};

}
