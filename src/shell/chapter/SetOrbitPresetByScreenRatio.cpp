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
    // Once the user or anything else has moved the camera, a resize must leave it where it is.
    CameraOrbit* camera = _transition->CameraOrbit();
    if (camera != _camera.Get()) {
        StopListeningToCamera();
        _camera = camera;
    }
    ListenToCamera(true);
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

void SetOrbitPresetByScreenRatio::ListenToCamera(bool listen) {
    if (!_camera) {
        return;
    }
    using Self = SetOrbitPresetByScreenRatio;
    const auto hook = [&](auto& event, auto handler) {
        if (listen) {
            event.AddOnce(this, handler);
        } else {
            event.RemoveAll(this);
        }
    };
    // What this component's own move raises comes before it takes the preset as shown.
    hook(_camera->_onUserInput, &Self::HandleCameraMoved);
    hook(_camera->_onInterpolationAdded, &Self::HandleCameraMoved);
    hook(_camera->_onTransitionCancelled, &Self::HandleCameraMoved);
    hook(_camera->_onTargetChanged, &Self::HandleCameraChanged);
    hook(_camera->_onPositionChanged, &Self::HandleCameraChanged);
    hook(_camera->_onAzimutChanged, &Self::HandleCameraChanged);
    hook(_camera->_onElevationChanged, &Self::HandleCameraChanged);
    hook(_camera->_onDistanceChanged, &Self::HandleCameraChanged);
    // The values that the camera eases towards, and its field of view, may be written apart. The
    // perspective offset is left out: it follows the layout, and so the screen.
    hook(_camera->_onTargetInputChanged, &Self::HandleCameraChanged);
    hook(_camera->_onDistanceInputChanged, &Self::HandleCameraChanged);
    hook(_camera->_onAzimutInputChanged, &Self::HandleCameraChanged);
    hook(_camera->_onElevationInputChanged, &Self::HandleCameraChanged);
    hook(_camera->_onFieldOfViewChanged, &Self::HandleCameraChanged);
}

void SetOrbitPresetByScreenRatio::StopListeningToCamera() {
    ListenToCamera(false);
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

void SetOrbitPresetByScreenRatio::HandleCameraChanged() {
    // A running transition writes the camera each frame; any that is not this component's own has
    // been seen as it started. The camera's own push to its nearest distance moves nothing either.
    if (_camera && !_camera->IsProcessingValueInterpolations() && !_camera->PushesTarget()) {
        HandleCameraMoved();
    }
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
