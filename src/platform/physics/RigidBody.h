#pragma once

#include "platform/scene/Component.h"

namespace orvanta::platform {

/// Moves its object, in fixed steps, by forces, gravity and the collisions of the object's box and
/// sphere colliders. A kinematic one goes only where it is put.
class RigidBody final : public Component {
public:
    float Mass() const { return _mass; }
    bool UseGravity() const { return _useGravity; }
    bool IsKinematic() const { return _kinematic; }
    bool FreezeRotation() const { return _freezeRotation; }
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect) { _detectCollisions = detect; }

    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity) { _velocity = velocity; }
    /// In newtons, for the next fixed step.
    void AddForce(Vector3 force) { _force += force; }

    void Activated() override;

    static void Describe(TypeBuilder<RigidBody>& type);

private:
    friend class Simulation;

    float _mass = 1.0f;
    bool _useGravity = true;
    bool _kinematic = false;
    bool _freezeRotation = false;
    bool _detectCollisions = true;
    Vector3 _velocity;
    Vector3 _spin;
    Vector3 _force;
};

}
