/*
 * Walks an object along a queue of corners planned by whichever nav mesh surface lies under it.
 * SetDestination fills the queue, Update takes corners off its front as the object passes them,
 * and StepTo writes the position. The surface is looked up anew for each request, so no pointer to
 * one outlives a call. The last corner stays queued after arrival, which is why HasPath and
 * Destination still answer then.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/math/Vectors.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/CharacterController.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace orvanta::platform {
namespace {

/// The first surface with something walkable near the point.
NavMeshSurface* SurfaceAt(Vector3 point) {
    for (NavMeshSurface* surface : FindComponents<NavMeshSurface>()) {
        if (surface->NearestPoint(point)) {
            return surface;
        }
    }
    return nullptr;
}

}

bool NavMeshAgent::IsOnNavMesh() const {
    return SurfaceAt(GetTransform().Position()) != nullptr;
}

Vector3 NavMeshAgent::Destination() const {
    return HasPath() ? _path.back() : GetTransform().Position();
}

void NavMeshAgent::SetDestination(Vector3 destination) {
    const Vector3 position = GetTransform().Position();
    NavMeshSurface* surface = SurfaceAt(position);
    const std::vector<Vector3> corners =
        surface ? surface->FindPath(position, destination) : std::vector<Vector3>();
    // Without a surface or a route this empties the path, and the next Update then sets the pace
    // to zero.
    _path.assign(corners.begin(), corners.end());
}

float NavMeshAgent::RemainingDistance() const {
    float distance = 0.0f;
    Vector3 last = GetTransform().Position();
    for (const Vector3& corner : _path) {
        // The exchange hands back the previous corner and stores this one for the next leg.
        distance += glm::distance(std::exchange(last, corner), corner);
    }
    return distance;
}

void NavMeshAgent::ResetPath() {
    _path.clear();
    _pace = 0.0f;
}

void NavMeshAgent::Warp(Vector3 position) {
    ResetPath();
    NavMeshSurface* surface = SurfaceAt(position);
    // SurfaceAt picked this surface because the same query succeeded, so the optional holds a
    // point here.
    GetTransform().SetPosition(surface ? *surface->NearestPoint(position) : position);
}

void NavMeshAgent::Move(Vector3 offset) {
    const Vector3 position = GetTransform().Position();
    if (NavMeshSurface* surface = SurfaceAt(position)) {
        StepTo(surface->Slide(position, position + offset));
    }
    if (HasPath()) {
        // The old corners were planned from another spot, so the route to the same end is planned
        // again.
        SetDestination(Destination());
    }
}

void NavMeshAgent::FirstUpdate() {
    // A step of zero length still snaps the object onto the mesh below or beside it.
    Move({});
}

void NavMeshAgent::Update() {
    const float remaining = RemainingDistance();
    if (!HasPath() || remaining <= _stoppingDistance) {
        _pace = 0.0f;
        return;
    }
    // The highest pace from which it can still stop in the distance left, v = sqrt(2ad). With
    // acceleration 8 and 0.25 m to go that is 2 m/s; at 1 m it is 4, so the default speed of 3.5
    // is the limit there.
    const float brakingPace = std::sqrt(2.0f * std::max(_acceleration, 0.0f) * remaining);
    _pace = Clamp(_pace + _acceleration * Time::Delta(), 0.0f,
                  std::max(std::min(_speed, brakingPace), 0.0f));

    Vector3 position = GetTransform().Position();
    float stride = _pace * Time::Delta();
    // One stride may pass several corners, and each takes its distance off the stride. Stopping at
    // one corner keeps front() valid below.
    while (_path.size() > 1 && glm::distance(position, _path.front()) <= stride) {
        stride -= glm::distance(position, _path.front());
        position = _path.front();
        _path.pop_front();
    }
    Face(_path.front() - position);
    StepTo(position + ClampLength(_path.front() - position, stride));
}

void NavMeshAgent::StepTo(Vector3 position) {
    if (CharacterController* character = Owner().GetComponent<CharacterController>()) {
        // The offset is taken before the controller moves the same transform. SetPosition comes
        // last, so the mesh position wins over any slide.
        character->Move(position - GetTransform().Position());
    }
    GetTransform().SetPosition(position);
}

void NavMeshAgent::Face(Vector3 direction) {
    if (!_updateRotation || Flattened(direction) == Vector3()) {
        return;
    }
    Vector3 angles = GetTransform().EulerAngles();
    // With x before z, a heading of 0 looks along +z and 90 along +x.
    const float heading = std::atan2(direction.x, direction.z) * kRadiansToDegrees;
    angles.y += MoveTowards(0.0f, DeltaAngle(angles.y, heading), _angularSpeed * Time::Delta());
    GetTransform().SetEulerAngles(angles);
}

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type) {
    type.Field("Speed", &NavMeshAgent::_speed)
        .Field("Acceleration", &NavMeshAgent::_acceleration)
        .Field("AngularSpeed", &NavMeshAgent::_angularSpeed)
        .Field("StoppingDistance", &NavMeshAgent::_stoppingDistance)
        .Field("UpdateRotation", &NavMeshAgent::_updateRotation)
        .Property("Destination", &NavMeshAgent::Destination, &NavMeshAgent::SetDestination);
}

}
