#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class Camera;
}
class CameraController;

/// A component that works with the camera of the main camera controller.
class ViewDependent : public platform::Component {
public:
    /// Takes the main controller's camera now and after every change. False without a manager.
    bool Register();
    void Unregister();

    void Removed() override { Unregister(); }

protected:
    /// Null while there is no main controller.
    platform::Camera* MainCamera() const { return _camera; }
    virtual void HandleCameraChanged(CameraController* controller);

private:
    Ref<platform::Camera> _camera;
};

}
