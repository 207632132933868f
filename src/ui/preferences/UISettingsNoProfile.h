#pragma once

#include "core/event/ArgumentEvents.h"
#include "ui/preferences/SensitivityProfileFollower.h"

namespace orvanta {

/// Tells whether the main camera has a sensitivity profile. Losing the camera changes nothing.
class UISettingsNoProfile final : public SensitivityProfileFollower {
public:
    BoolArgumentEvent& ProfileChanged() { return _profileChanged; }

    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<UISettingsNoProfile>& type);

private:
    void HandleControllerReplaced() override;
    void HandleProfileReplaced(CameraInputSensitivity*) override {
        _profileChanged.Raise(InputProfileCurrent() != nullptr);
    }

    BoolArgumentEvent _profileChanged;
};

}
