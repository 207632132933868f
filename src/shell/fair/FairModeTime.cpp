#include "shell/fair/FairModeTime.h"

#include "content_framework/Elements.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Culture.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/text/Text.h"

namespace orvanta {

void FairModeTime::HandleIdleTimeChanged(float seconds) {
    ShowSeconds(seconds);
    if (_slider) {
        _slider->SetValue(platform::Round(seconds / _step));
    }
}

void FairModeTime::HandleSliderValueChanged(float value) {
    const float seconds = platform::Round(_step * value);
    ShowSeconds(seconds);
    _valueSecondsChanged.Raise(seconds);
}

void FairModeTime::ShowSeconds(float seconds) {
    Elements::SetText(_txtTime, platform::Culture::Current().Format(seconds, "F0") + " s");
}

void FairModeTime::Describe(platform::TypeBuilder<FairModeTime>& type) {
    type.Field("_txtTime", &FairModeTime::_txtTime)
        .Field("_slider", &FairModeTime::_slider)
        .Field("_step", &FairModeTime::_step)
        .Field("ValueSecondsChanged", &FairModeTime::_valueSecondsChanged)
        .Handler("HandleIdleTimeChanged", &FairModeTime::HandleIdleTimeChanged)
        .Handler("HandleSliderValueChanged", &FairModeTime::HandleSliderValueChanged);
}

}
