/*
 * Moves and turns an object in one of two modes, told apart by moveToTarget. In free flight
 * FixedStep has Push drive the rigid body, while AfterUpdate adds the wheel's force and turns the
 * object with the mouse. After setTarget, FixedStep has Glide write the transform directly until
 * it arrives or a mouse button ends it. Both modes are entered through SetGliding, which switches
 * the body's collisions with them. Without a body neither mode moves the object.
 */
#include "input_camera/free/CamFly.h"

#include "input_camera/input/InputHelper.h"
#include "platform/input/Input.h"
#include "platform/math/SmoothDamp.h"
#include "platform/math/Vectors.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <array>

namespace orvanta {
namespace {

using platform::Input;
using platform::KeyCode;
using platform::Time;

constexpr float kFastFactor = 3.0f;
constexpr float kSlowFactor = 0.3f;
constexpr float kFixedLookStep = 0.003f;
constexpr float kGlideFrames = 4.0f;

}

void CamFly::setTarget(Vector3 pos, Vector3 rot) {
    targetPosition = pos;
    targetRotation = rot;
    SetGliding(true);
}

void CamFly::Created() {
    _rigidBody = &Owner().GetOrAddComponent<platform::RigidBody>();
}

// Takes the start values from the fields again, as the member initializers could only copy the
// defaults. The setters multiply these, so with a start of 30 setSlowdownFactor(0.5) gives 15
// however often it is called.
void CamFly::FirstUpdate() {
    slowdownFactorInit = slowdownFactor;
    accelrationFactorInit = accelrationFactor;
    rotationSpeedInit = rotationSpeed;
    wheelSensitivityInit = wheelSensitivity;
}

void CamFly::FixedStep() {
    // Runs before the checks below, so that the last position stays current during a glide too. A
    // mouse that went from x 100 to 110 gives -10, which Push subtracts and so pushes to the
    // right.
    mousePositionDelta =
        std::exchange(mousePositionLast, Input::MousePosition()) - Input::MousePosition();
    if (!_rigidBody) {
        return;
    }
    if (moveToTarget) {
        Glide();
    } else {
        Push();
    }
}

void CamFly::AfterUpdate() {
    if (InputHelper::AnyMouseButton(platform::kMiddleButton + 1)) {
        SetGliding(false);
    }
    if (moveToTarget || !_rigidBody) {
        return;
    }
    _rigidBody->AddForce(GetTransform().Forward() * Input::Axis(platform::kWheelAxis) *
                         wheelSensitivity * accelrationFactor * Time::UnscaledDelta());
    if (Input::MouseHeld(platform::kPrimaryButton) || Input::MouseHeld(platform::kMiddleButton)) {
        Look();
    }
}

void CamFly::Glide() {
    using platform::kInfinity;
    platform::Transform& transform = GetTransform();
    // With the default moveSpeed of 4 this is sixteen frame times, or 0.32 s at 0.02 s a frame. A
    // larger moveSpeed makes the glide slower.
    const float smoothTime = Time::UnscaledDelta() * moveSpeed * kGlideFrames;
    transform.SetPosition(platform::SmoothDamp(transform.Position(), targetPosition,
                                               targetPositionVelocity, smoothTime, kInfinity,
                                               Time::Delta()));
    Vector3 angles = transform.EulerAngles();
    const std::array velocities = {&targetRotationXVelocity, &targetRotationYVelocity};
    // Pitch and yaw only: the target's roll is not used.
    for (int axis : {0, 1}) {
        angles[axis] =
            platform::SmoothDampAngle(angles[axis], targetRotation[axis], *velocities[axis],
                                      smoothTime, kInfinity, Time::Delta());
    }
    transform.SetEulerAngles(angles);

    // The threshold is squared, so the default of 0.02 ends the glide within about 0.14 units.
    if (platform::SquaredLength(transform.Position() - targetPosition) < moveEndThreshold) {
        // Hands the angles to Look, which would otherwise jump back to its old ones. DeltaAngle
        // turns a pitch of 350 into -10; Look would clamp 350 to a quarter turn.
        rotationX = angles.y;
        rotationY = platform::DeltaAngle(0.0f, angles.x);
        SetGliding(false);
    }
}

void CamFly::SetGliding(bool gliding) {
    moveToTarget = gliding;
    if (!_rigidBody) {
        return;
    }
    _rigidBody->SetDetectCollisions(!gliding);
    if (gliding) {
        // Nothing brakes the body during a glide, so it would drift past the target.
        _rigidBody->SetVelocity({});
    }
}

// Typing mutes the keys and axes but not the mouse buttons. Each step keeps a share of the
// velocity, 0.6 at 0.02 s with the default slowdownFactor of 30, so a larger factor brakes less.
void CamFly::Push() {
    const platform::Transform& transform = GetTransform();
    const bool typing = InputHelper::IsTyping();
    const auto held = [typing](KeyCode key) { return !typing && Input::KeyHeld(key); };
    const auto button = [typing](const char* name) { return !typing && Input::ButtonHeld(name); };
    const auto axis = [&](const char* name) { return button(name) ? Input::Axis(name) : 0.0f; };
    Vector3 local(axis(platform::kHorizontalAxis), 0.0f, axis(platform::kVerticalAxis));
    if (!button(platform::kVerticalAxis) && Input::MouseHeld(platform::kMiddleButton)) {
        local.z = 1.0f;
    }
    if (Input::MouseHeld(platform::kSecondaryButton)) {
        local -= Vector3(mousePositionDelta * middleMouseButtonSensitivity, 0.0f);
    }
    // With both keys held the factors multiply to 0.9. The lift is added later, so neither key
    // changes it.
    local *= held(KeyCode::LeftShift) ? kFastFactor : 1.0f;
    local *= held(KeyCode::LeftControl) ? kSlowFactor : 1.0f;
    const Vector3 lift = held(KeyCode::Space) ? kUp : Vector3();

    // In a slow frame the factor would exceed 1 and speed the body up.
    _rigidBody->SetVelocity(_rigidBody->Velocity() *
                            std::min(Time::UnscaledDelta() * slowdownFactor, 1.0f));
    _rigidBody->AddForce((transform.TransformDirection(local) + lift) * accelrationFactor *
                         Time::UnscaledDelta());
}

void CamFly::Look() {
    using platform::kQuarterTurn;
    const float step = cameraFramerateDependant ? Time::UnscaledDelta() : kFixedLookStep;
    // The absolute value keeps the yaw's direction, so a negative rotationSpeed reverses the pitch
    // only.
    rotationX += step * Input::Axis(platform::kMouseXAxis) * std::abs(rotationSpeed);
    rotationY =
        platform::Clamp(rotationY - step * Input::Axis(platform::kMouseYAxis) * rotationSpeed,
                        -kQuarterTurn, kQuarterTurn);
    GetTransform().SetEulerAngles({rotationY, rotationX, 0.0f});
}

void CamFly::Describe(platform::TypeBuilder<CamFly>& type) {
    type.Field("slowdownFactor", &CamFly::slowdownFactor)
        .Field("accelrationFactor", &CamFly::accelrationFactor)
        .Field("rotationSpeed", &CamFly::rotationSpeed)
        .Field("middleMouseButtonSensitivity", &CamFly::middleMouseButtonSensitivity)
        .Field("wheelSensitivity", &CamFly::wheelSensitivity)
        .Field("moveSpeed", &CamFly::moveSpeed)
        .Field("moveEndThreshold", &CamFly::moveEndThreshold)
        .Handler("setTarget", &CamFly::setTarget)
        .Handler("setSlowdownFactor", &CamFly::setSlowdownFactor)
        .Handler("setAccelrationFactor", &CamFly::setAccelrationFactor)
        .Handler("setRotationSpeed", &CamFly::setRotationSpeed)
        .Handler("setWheelSensitivity", &CamFly::setWheelSensitivity)
        .Handler("setCameraFramerateDependant", &CamFly::setCameraFramerateDependant);
}

}
