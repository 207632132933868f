/*
 * Starts and stops an idle behaviour according to how long a camera controller has been left
 * alone. The timer adds up frame time, goes back to zero on user input or a transition, and raises
 * one event past the threshold and another on the reset. CameraIdle enables and disables itself on
 * those events, and while enabled passes each frame on to the behaviour.
 */
#include "input_camera/staging/CameraIdle.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Time.h"

namespace orvanta {

using platform::Time;

void CameraIdleTimer::Activated() {
    if (_cameraController) {
        _cameraController->_onUserInput.AddOnce(this, &CameraIdleTimer::IdleReset);
    }
}

void CameraIdleTimer::Update() {
    const bool idle =
        _cameraController && _cameraController->Enabled() && IsIdle(*_cameraController);
    SetTimeIdle(idle ? _fTimeIdle + Time::Delta() : 0.0f);
}

void CameraIdleTimer::Deactivated() {
    if (_cameraController) {
        _cameraController->_onUserInput.RemoveAll(this);
    }
    // The reset also raises the idle reset event if the idle state was on, so listeners do not
    // stay active after the timer stops.
    IdleReset();
}

bool CameraIdleTimer::IsIdle(const orvanta::CameraController& controller) const {
    return controller.ValueInterpolationCount() == 0;
}

void CameraIdleTimer::SetTimeIdle(float seconds) {
    // Repeated resets at zero end here and raise nothing.
    if (std::exchange(_fTimeIdle, seconds) == seconds) {
        return;
    }
    if (seconds == 0.0f && _bIsIdle) {
        Log::Info("[CameraIdleTimer.TimeIdle] reset");
        _bIsIdle = false;
        _onIdleReset.Raise(this);
    }
    // The count has to exceed the threshold: at a threshold of 1 second, exactly 1 is not enough.
    if (_fTimeIdle > _fIdleThresholdSeconds && !_bIsIdle) {
        _bIsIdle = true;
        _onIdle.Raise(this);
    }
}

void CameraIdleAzimut::DoIdle(CameraController* controller, float) {
    if (controller) {
        // At 6 degrees a second, a frame of 0.02 seconds adds 0.12 degrees.
        controller->SetAzimut(controller->Azimut() + _fSpeed * Time::Delta());
    }
}

void CameraIdle::FirstUpdate() {
    // If the component starts out enabled, this calls IdleEnd without an IdleStart before it,
    // which a behaviour has to tolerate.
    SetActive(false);
    if (_cameraIdleInterface && _cameraIdleTimer) {
        _cameraIdleTimer->_onIdle.Add(this, [this] { SetActive(true); });
        _cameraIdleTimer->_onIdleReset.Add(this, [this] { SetActive(false); });
    }
}

void CameraIdle::Update() {
    if (!_cameraIdleInterface) {
        SetActive(false);
        return;
    }
    _fTime += Time::Delta();
    _cameraIdleInterface->DoIdle(Controller(), _fTime);
}

void CameraIdle::Removed() {
    if (_cameraIdleTimer) {
        _cameraIdleTimer->_onIdle.RemoveAll(this);
        _cameraIdleTimer->_onIdleReset.RemoveAll(this);
    }
}

CameraController* CameraIdle::Controller() const {
    return _cameraIdleTimer ? _cameraIdleTimer->CameraController() : nullptr;
}

void CameraIdle::SetActive(bool active) {
    // Without this check, a repeated event would start or end the behaviour twice.
    if (active == Enabled()) {
        return;
    }
    SetEnabled(active);
    if (!_cameraIdleInterface) {
        return;
    }
    if (active) {
        _cameraIdleInterface->IdleStart(Controller());
    } else {
        _cameraIdleInterface->IdleEnd(Controller());
    }
}

void CameraIdleTimer::Describe(platform::TypeBuilder<CameraIdleTimer>& type) {
    type.Field("_cameraController", &CameraIdleTimer::_cameraController)
        .Field("_fIdleThresholdSeconds", &CameraIdleTimer::_fIdleThresholdSeconds)
        .Property("TimeIdle", &CameraIdleTimer::TimeIdle);
}

void CameraIdleAzimut::Describe(platform::TypeBuilder<CameraIdleAzimut>& type) {
    type.Base<CameraIdleInterface>().Field("_fSpeed", &CameraIdleAzimut::_fSpeed);
}

void CameraIdle::Describe(platform::TypeBuilder<CameraIdle>& type) {
    type.Field("_cameraIdleTimer", &CameraIdle::_cameraIdleTimer)
        .Field("_cameraIdleInterface", &CameraIdle::_cameraIdleInterface);
}

}
