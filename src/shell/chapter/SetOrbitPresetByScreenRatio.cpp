#include "shell/chapter/SetOrbitPresetByScreenRatio.h"

#include "core/lifecycle/ScreenManager.h"
#include "input_camera/orbit/CameraOrbit.h"
#include "input_camera/orbit/CameraOrbitPreset.h"
#include "input_camera/staging/SetCameraOrbitPresetTransitioned.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/window/Screen.h"

#include <algorithm>

namespace orvanta {

void SetOrbitPresetByScreenRatio::Set(bool onlyValuesTransitioned) {
    if (!_transition || _items.empty()) {
        return;
    }
    CameraOrbitPreset* preset = NearestPreset();
    if (onlyValuesTransitioned) {
        _transition->SetCameraOrbitPresetValues(preset);
    } else {
        _transition->SetCameraOrbitPreset(preset);
    }
    _shown = preset;
    _onlyValuesTransitioned = onlyValuesTransitioned;
    _transition->OnSet().AddOnce(this, &SetOrbitPresetByScreenRatio::HandleCameraMoved);
    // Once the user has moved the camera, a resize must leave it where it is.
    CameraOrbit* camera = _transition->CameraOrbit();
    if (camera != _camera.Get()) {
        StopListeningToCamera();
        _camera = camera;
    }
    if (camera) {
        camera->_onUserInput.AddOnce(this, &SetOrbitPresetByScreenRatio::HandleCameraMoved);
    }
}

void SetOrbitPresetByScreenRatio::FirstUpdate() {
    if (ScreenManager* screen = ScreenManager::Instance()) {
        screen->ResolutionChanged().Add(this,
                                        &SetOrbitPresetByScreenRatio::HandleResolutionChanged);
    }
}

void SetOrbitPresetByScreenRatio::Removed() {
    if (ScreenManager* screen = ScreenManager::InstanceQuery()) {
        screen->ResolutionChanged().RemoveAll(this);
    }
    if (_transition) {
        _transition->OnSet().RemoveAll(this);
    }
    StopListeningToCamera();
}

void SetOrbitPresetByScreenRatio::StopListeningToCamera() {
    if (_camera) {
        _camera->_onUserInput.RemoveAll(this);
    }
}

CameraOrbitPreset* SetOrbitPresetByScreenRatio::NearestPreset() const {
    const float ratio = static_cast<float>(platform::Screen::Width()) /
                        static_cast<float>(platform::Screen::Height());
    const auto nearest = std::ranges::min_element(
        _items, {}, [=](const Item& item) { return std::abs(item.Ratio() - ratio); });
    return nearest->Preset();
}

void SetOrbitPresetByScreenRatio::HandleResolutionChanged() {
    if (_shown && _shown.Get() != NearestPreset()) {
        Set(_onlyValuesTransitioned);
    }
}

void SetOrbitPresetByScreenRatio::HandleCameraMoved() {
    _shown = nullptr;
}

void SetOrbitPresetByScreenRatio::Item::Describe(platform::TypeBuilder<Item>& type) {
    type.Field("_ratio", &Item::_ratio).Field("_preset", &Item::_preset);
}

void SetOrbitPresetByScreenRatio::Describe(
    platform::TypeBuilder<SetOrbitPresetByScreenRatio>& type) {
    type.Field("_transition", &SetOrbitPresetByScreenRatio::_transition)
        .Field("_items", &SetOrbitPresetByScreenRatio::_items)
        .Handler("Set", &SetOrbitPresetByScreenRatio::Set);
}

}
