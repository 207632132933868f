#pragma once

#include "input_camera/controller/CameraController.h"

namespace orvanta {

/// Counts the seconds in which a controller has had no user input and no transition.
class CameraIdleTimer : public platform::Component {
public:
    orvanta::CameraController* CameraController() const { return _cameraController; }
    float TimeIdle() const { return _fTimeIdle; }

    void Activated() override;
    void Update() override;
    void Deactivated() override;

    static void Describe(platform::TypeBuilder<CameraIdleTimer>& type);

    /// Once when the count exceeds the threshold, and once when it then starts again.
    Event<Object*> _onIdle;
    Event<Object*> _onIdleReset;

protected:
    virtual bool IsIdle(const orvanta::CameraController& controller) const;
    void IdleReset() { SetTimeIdle(0.0f); }

private:
    void SetTimeIdle(float seconds);

    Ref<orvanta::CameraController> _cameraController;
    float _fIdleThresholdSeconds = 1.0f;
    float _fTimeIdle = 0.0f;
    bool _bIsIdle = false;
};

/// What a camera does while it is left alone. The controller may be null.
class CameraIdleInterface : public platform::Component {
public:
    virtual void IdleStart(CameraController*) {}
    /// `idleTime` adds up over all idle phases.
    virtual void DoIdle(CameraController* controller, float idleTime) = 0;
    virtual void IdleEnd(CameraController*) {}
};

/// Turns the camera at a steady speed.
class CameraIdleAzimut final : public CameraIdleInterface {
public:
    void DoIdle(CameraController* controller, float idleTime) override;

    static void Describe(platform::TypeBuilder<CameraIdleAzimut>& type);

private:
    /// Degrees a second.
    float _fSpeed = 6.0f;
};

/// Runs an idle behaviour while its timer says so; it is enabled exactly then.
class CameraIdle final : public platform::Component {
public:
    void FirstUpdate() override;
    void Update() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<CameraIdle>& type);

private:
    CameraController* Controller() const;
    void SetActive(bool active);

    Ref<CameraIdleTimer> _cameraIdleTimer;
    Ref<CameraIdleInterface> _cameraIdleInterface;
    float _fTime = 0.0f;
};

}
