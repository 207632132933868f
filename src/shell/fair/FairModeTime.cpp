/*
 * Turns an idle time into a caption and a slider position, and the user's slider moves back into
 * seconds. HandleIdleTimeChanged moves the slider under a guard, and HandleSliderValueChanged
 * returns at once while that guard is up. A time shown here is therefore not raised as a user's
 * choice.
 */
#include "shell/fair/FairModeTime.h"

#include "content_framework/Elements.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Culture.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/text/Text.h"
#include "ui/preferences/ShowingScope.h"

namespace orvanta {

void FairModeTime::HandleIdleTimeChanged(float seconds) {
    ShowSeconds(seconds);
    // With a step of 30, 100 s gives 3.33 and so position 3, while the caption still reads 100 s.
    const float position = platform::Round(seconds / _step);
    if (_slider && position != _slider->Value()) {
        // The slider takes the step nearest the time; the time itself stays as it is.
        const ShowingScope showing(_bShowing);
        _slider->SetValue(position);
    }
}

void FairModeTime::HandleSliderValueChanged(float value) {
    // Without this, the 100 s would come back as 3 * 30 = 90 s and be raised as a change.
    if (_bShowing) {
        return;
    }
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
