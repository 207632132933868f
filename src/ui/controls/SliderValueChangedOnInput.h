#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/ui/controls/Slider.h"

namespace orvanta {

/// A slider that also reports what the user does, apart from values that code sets.
class SliderValueChangedOnInput final : public platform::Slider {
public:
    FloatArgumentEvent& OnValueChangedOnInput() { return _onValueChangedOnInput; }
    /// On release, when the value differs from that at the press.
    FloatArgumentEvent& OnValueChangedOnInputUp() { return _onValueChangedOnInputUp; }
    FloatArgumentEvent& OnValueInputEditBegin() { return _onValueInputEditBegin; }
    FloatArgumentEvent& OnValueInputEditEnd() { return _onValueInputEditEnd; }

    bool MayDrag(const platform::PointerEvent& event) const { return Accepts(event); }

    void OnPointerDown(const platform::PointerEvent& event) override;
    void OnDrag(const platform::PointerEvent& event) override;
    void OnPointerUp(const platform::PointerEvent& event) override;

    static void Describe(platform::TypeBuilder<SliderValueChangedOnInput>& type);

private:
    FloatArgumentEvent _onValueChangedOnInput;
    FloatArgumentEvent _onValueChangedOnInputUp;
    FloatArgumentEvent _onValueInputEditBegin;
    FloatArgumentEvent _onValueInputEditEnd;
    float _fValueOnPointerDown = 0;
    float _fValueLastInput = 0;
};

}
