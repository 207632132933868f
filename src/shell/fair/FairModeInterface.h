#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/scene/Component.h"

namespace orvanta {

class FairMode;

/// The trade-fair mode's events and settings, for the wiring of any scene. At its first update it
/// announces the switch and the demo flag.
class FairModeInterface final : public platform::Component {
public:
    float IdleTime();
    void SetIdleTime(float seconds);

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<FairModeInterface>& type);

private:
    Ref<FairMode> _fairMode;
    BoolArgumentEvent _fairModeActiveChanged;
    BoolArgumentEvent _animationPlayingChanged;
    FloatArgumentEvent _idleTimeChanged;
};

}
