/*
 * Maps a pointer position, a fraction or a number to a value in the range, and places the fill and
 * handle to match. Presses and drags go through FollowPointer and SetNormalizedValue to SetValue,
 * which leaves rounding, limiting and layout to SetValueSilently and raises the event if the
 * stored value changed.
 */
#include "platform/ui/controls/Slider.h"

#include <cmath>

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta::platform {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) {
        // Passes a copy, so a handler that sets the slider again cannot alter the number being
        // delivered.
        _valueChanged.Raise(float{_value});
    }
}

void Slider::SetValueSilently(float value) {
    if (!std::isnan(value)) {
        // Steps count from zero, not from the minimum, and the limits apply last. With a range of
        // 1 to 10 and a step of 4, 7 becomes 8, while 11 becomes 12 and then 10. NaN keeps the old
        // value.
        _value = Clamp(_step > 0 ? Round(value / _step) * _step : value, _minValue, _maxValue);
    }
    const float along = NormalizedValue();
    if (_fill) {
        _fill->SetArea(_vertical ? Rect{0, 0, 1, along} : Rect{0, 0, along, 1});
    }
    if (_handle) {
        _handle->SetArea(_vertical ? Rect{0, along, 1, 0} : Rect{along, 0, 0, 1});
    }
}

float Slider::NormalizedValue() const {
    return InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Lerp(_minValue, _maxValue, fraction));
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Applies the new limit to the current value, which can raise ValueChanged, and moves the fill
    // and handle, whose fraction depends on the limits.
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    FollowPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    FollowPointer(event);
}

void Slider::FollowPointer(const PointerEvent& event) {
    const RectTransform* moving = _handle ? _handle : _fill;
    const RectTransform* track = moving ? moving->ParentRect() : &GetRectTransform();
    // Checked on every movement, so a slider disabled during a drag stops following.
    if (!track || !Accepts(event)) {
        return;
    }
    if (const std::optional<Vector2> point = LocalPoint(*track, event)) {
        const int axis = _vertical ? kUpward : kAcross;
        const Rect rect = track->LocalRect();
        // On a track from -100 to 100, a pointer at 50 gives 0.75.
        SetNormalizedValue(InverseLerp(rect.Min()[axis], rect.Max()[axis], (*point)[axis]));
    }
}

void Slider::Activated() {
    Selectable::Activated();
    SetValueSilently(_value);
}

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Selectable>()
        .Field("Value", &Slider::_value, &Slider::SetValue)
        .Field("MinValue", &Slider::_minValue, &Slider::SetMinValue)
        .Field("MaxValue", &Slider::_maxValue, &Slider::SetMaxValue)
        .Field("Step", &Slider::_step)
        .Field("Vertical", &Slider::_vertical)
        .Field("Fill", &Slider::_fill)
        .Field("Handle", &Slider::_handle)
        .Field("ValueChanged", &Slider::_valueChanged)
        .Property("NormalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue)
        .Handler("SetValueSilently", &Slider::SetValueSilently);
}

}
