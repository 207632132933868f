#include "ui/preferences/UISettingsNoProfile.h"

#include "input_camera/controller/CameraInputSensitivity.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void UISettingsNoProfile::FirstUpdate() {
    SetInputProfileCurrent(nullptr);
    if (CameraManager::InstanceQuery()) {
        FollowMainController();
    }
}

void UISettingsNoProfile::HandleControllerReplaced() {
    if (CameraControllerCurrent()) {
        SensitivityProfileFollower::HandleControllerReplaced();
    }
}

void UISettingsNoProfile::Describe(platform::TypeBuilder<UISettingsNoProfile>& type) {
    type.Base<SensitivityProfileFollower>()
        .Field("ProfileChanged", &UISettingsNoProfile::_profileChanged)
        .Handler("InputProfile", &UISettingsNoProfile::SetInputProfileCurrent);
}

}
