#pragma once

#include "platform/ui/controls/Selectable.h"

namespace orvanta::platform {

/// A value in a range. Fill stretches and Handle moves across their parents, and the parent of the
/// handle, or else of the fill, is the track that the pointer is measured on.
class Slider : public Selectable, public DragHandler {
public:
    float Value() const { return _value; }
    /// Limited to the range and its steps. Raises ValueChanged on a real change.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    Event<float>& ValueChanged() { return _valueChanged; }

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

    void Activated() override;

    static void Describe(TypeBuilder<Slider>& type);

private:
    void FollowPointer(const PointerEvent& event);

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    /// 0 for any value; otherwise values are multiples of it.
    float _step = 0;
    bool _vertical = false;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    Event<float> _valueChanged;
};

}
