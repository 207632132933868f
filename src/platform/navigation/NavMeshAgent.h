#pragma once

#include "platform/scene/Component.h"

#include <deque>

namespace orvanta::platform {

class NavMeshSurface;

/// Walks its object over the scene's nav mesh. With a character controller on the same object, that
/// reports what the walk runs into, though only the mesh decides the way.
class NavMeshAgent final : public Component {
public:
    /// Ahead of whatever steers it or rides on it.
    static constexpr int kExecutionOrder = -10;

    float Speed() const { return _speed; }
    void SetSpeed(float metresPerSecond) { _speed = metresPerSecond; }
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    float StoppingDistance() const { return _stoppingDistance; }
    /// Whether it turns to face along its path.
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool turn) { _updateRotation = turn; }

    bool IsOnNavMesh() const;
    /// The end of its path, or else where it stands.
    Vector3 Destination() const;
    /// It heads for the nearest point that it can reach, if any is near.
    void SetDestination(Vector3 destination);
    /// A path lasts beyond the arrival, until it is reset.
    bool HasPath() const { return !_path.empty(); }
    float RemainingDistance() const;
    /// Stops on the spot.
    void ResetPath();

    /// Puts it on the mesh near the position.
    void Warp(Vector3 position);
    /// A step that stays on the mesh.
    void Move(Vector3 offset);

    void FirstUpdate() override;
    void Update() override;

    static void Describe(TypeBuilder<NavMeshAgent>& type);

private:
    void StepTo(Vector3 position);
    void Face(Vector3 direction);

    float _speed = 3.5f;
    float _acceleration = 8.0f;
    /// Degrees a second.
    float _angularSpeed = 720.0f;
    float _stoppingDistance = 0.05f;
    bool _updateRotation = true;

    std::deque<Vector3> _path;
    float _pace = 0.0f;
};

}
