#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class Slider;
class Text;
}

/// The slider and caption of the trade-fair idle time. One slider unit is `_step` seconds. Only
/// the user's moves of the slider change the time.
class FairModeTime final : public platform::Component {
public:
    void HandleIdleTimeChanged(float seconds);
    void HandleSliderValueChanged(float value);

    FloatArgumentEvent& ValueSecondsChanged() { return _valueSecondsChanged; }

    static void Describe(platform::TypeBuilder<FairModeTime>& type);

private:
    void ShowSeconds(float seconds);

    Ref<platform::Text> _txtTime;
    Ref<platform::Slider> _slider;
    float _step = 30;
    FloatArgumentEvent _valueSecondsChanged;
    /// While the slider is moved to the idle time, its change events are ignored.
    bool _bShowing = false;
};

}
