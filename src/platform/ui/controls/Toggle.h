#pragma once

#include <vector>

#include "platform/ui/controls/Selectable.h"

namespace orvanta::platform {

class Toggle;

/// The toggles that name a group, of which at most one is on.
class ToggleGroup final : public Component {
public:
    /// Whether a click may switch off the one that is on.
    bool AllowSwitchOff() const { return _allowSwitchOff; }

    static void Describe(TypeBuilder<ToggleGroup>& type);

private:
    friend class Toggle;

    bool _allowSwitchOff = false;
    Ref<Toggle> _current;
};

/// A check box, radio button or switch: its Marks fade in while it is on, and its Knob slides from
/// the left edge of its parent to the right one.
class Toggle : public Selectable {
public:
    bool IsOn() const { return _isOn; }
    /// Raises ValueChanged on a real change.
    void SetIsOn(bool on);
    void SetIsOnSilently(bool on);
    Event<bool>& ValueChanged() { return _valueChanged; }

    void OnPointerClick(const PointerEvent& event) override;

    void Activated() override;

    static void Describe(TypeBuilder<Toggle>& type);

private:
    Routine Slide();
    void Show(float progress);
    void TakeGroup();

    bool _isOn = false;
    std::vector<Ref<Graphic>> _marks;
    Ref<RectTransform> _knob;
    Ref<ToggleGroup> _group;
    Event<bool> _valueChanged;

    float _shown = 0;
    RoutineHandle _sliding;
};

}
