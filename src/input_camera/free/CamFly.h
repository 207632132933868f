#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class RigidBody;
}

/// Flies its object by pushing the rigid body on it, with keys, mouse buttons and the wheel, and
/// turns it with the mouse. It is no camera controller, and reads the devices directly.
class CamFly final : public platform::Component {
public:
    /// Glides to a position and Euler angles, through whatever is in the way.
    void setTarget(Vector3 pos, Vector3 rot);

    /// These scale the value that the component started with.
    void setSlowdownFactor(float value) { slowdownFactor = slowdownFactorInit * value; }
    void setAccelrationFactor(float value) { accelrationFactor = accelrationFactorInit * value; }
    void setRotationSpeed(float value) { rotationSpeed = rotationSpeedInit * value; }
    void setWheelSensitivity(float value) { wheelSensitivity = wheelSensitivityInit * value; }
    void setCameraFramerateDependant(int index) { cameraFramerateDependant = index == 1; }

    /// Gives the object its rigid body, where it has none yet.
    void Created() override;
    void FirstUpdate() override;
    void FixedStep() override;
    void AfterUpdate() override;

    static void Describe(platform::TypeBuilder<CamFly>& type);

private:
    void Glide();
    void SetGliding(bool gliding);
    void Push();
    void Look();

    float slowdownFactor = 30.0f;
    float accelrationFactor = 2400.0f;
    float rotationSpeed = 500.0f;
    /// Despite its name, it scales the push of the secondary button.
    float middleMouseButtonSensitivity = 0.5f;
    float wheelSensitivity = 10.0f;
    bool cameraFramerateDependant = true;
    float moveSpeed = 4.0f;
    /// A squared distance.
    float moveEndThreshold = 0.02f;

    float slowdownFactorInit = slowdownFactor;
    float accelrationFactorInit = accelrationFactor;
    float rotationSpeedInit = rotationSpeed;
    float wheelSensitivityInit = wheelSensitivity;

    /// Yaw and pitch.
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    bool moveToTarget = false;
    Vector3 targetPosition;
    Vector3 targetRotation;
    Vector3 targetPositionVelocity;
    float targetRotationXVelocity = 0.0f;
    float targetRotationYVelocity = 0.0f;
    /// The mouse's last position minus its current one, over a physics step.
    Vector2 mousePositionDelta;
    Vector2 mousePositionLast;
    /// Absent once removed, and then the object stays where it is.
    Ref<platform::RigidBody> _rigidBody;
};

}
