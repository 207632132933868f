/*
 * Adds a floor marker, a push for rigid bodies and an idle test to the walking camera. The marker
 * listens to one controller at a time: a new destination moves it and restarts its routine, which
 * plays the scale and glow curves and then hides it. The push and the idle test hold no state here
 * and act only when they are called.
 */
#include "input_camera/free/NavMeshAgentCompanions.h"

#include "core/graphics/MaterialHelper.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/objects/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace orvanta {

void NavMeshAgentTarget::SetNavMeshAgentController(orvanta::NavMeshAgentController* controller) {
    // Leaving the old controller first also keeps a second call with the same controller from
    // subscribing twice.
    if (_navMeshAgentController) {
        _navMeshAgentController->_onDestinationChanged.RemoveAll(this);
    }
    _navMeshAgentController = controller;
    if (controller) {
        controller->_onDestinationChanged.Add(this, &NavMeshAgentTarget::HandleDestinationChanged);
    }
}

float NavMeshAgentTarget::GeometryScale() const {
    return GetTransform().LocalScale().x;
}

void NavMeshAgentTarget::SetGeometryScale(float scale) {
    GetTransform().SetLocalScale(Vector3(scale));
}

void NavMeshAgentTarget::SetGlow(float glow) {
    if (platform::Material* material = Material()) {
        material->SetFloat("_Glow", glow);
    }
}

platform::Material* NavMeshAgentTarget::Material() {
    platform::Renderer* renderer = Owner().GetComponent<platform::Renderer>();
    if (!_material && renderer) {
        _material = MaterialHelper::InstantiateIfNonRuntime(renderer->SharedMaterial());
        renderer->SetSharedMaterial(_material);
    }
    return _material;
}

void NavMeshAgentTarget::HandleCameraControllerSetEnabled(CameraController* cc, bool enabled) {
    // The marker is hidden on enabling as well as on disabling. A camera of another kind casts to
    // null, which ends the subscription.
    Owner().SetActive(false);
    SetNavMeshAgentController(enabled ? dynamic_cast<orvanta::NavMeshAgentController*>(cc)
                                      : nullptr);
}

void NavMeshAgentTarget::HandleDestinationChanged(Object*, Vector3 destination) {
    GetTransform().SetPosition(destination + kUp * _fGroundHeightOffset);
    SetGeometryScale(_curveGeometryScale.Evaluate(0.0f));
    // Otherwise an earlier ShowTarget would run on beside the new one and hide the marker too
    // soon.
    StopAllRoutines();
    Owner().SetActive(true);
    StartRoutine(ShowTarget());
}

Routine NavMeshAgentTarget::ShowTarget() {
    // Curves that end at 1 and 2 seconds give 2, so after half a second both are read at 0.25. A
    // duration of zero skips the loop and with it the division.
    const float duration = std::max(_curveGeometryScale.EndTime(), _curveGlow.EndTime());
    for (float time = 0.0f; time < duration; time += platform::Time::Delta()) {
        SetGeometryScale(_curveGeometryScale.Evaluate(time / duration));
        SetGlow(_curveGlow.Evaluate(time / duration));
        co_await NextFrame();
    }
    Owner().SetActive(false);
}

void NavMeshAgentTarget::Describe(platform::TypeBuilder<NavMeshAgentTarget>& type) {
    type.Field("_fGroundHeightOffset", &NavMeshAgentTarget::_fGroundHeightOffset)
        .Field("_curveGeometryScale", &NavMeshAgentTarget::_curveGeometryScale)
        .Field("_curveGlow", &NavMeshAgentTarget::_curveGlow)
        .Field("_navMeshAgentController", &NavMeshAgentTarget::_navMeshAgentController)
        .Property("NavMeshAgentController", &NavMeshAgentTarget::NavMeshAgentController,
                  &NavMeshAgentTarget::SetNavMeshAgentController)
        .Property("GeometryScale", &NavMeshAgentTarget::GeometryScale,
                  &NavMeshAgentTarget::SetGeometryScale)
        .Handler("SetGlow", &NavMeshAgentTarget::SetGlow)
        .Handler("HandleCameraControllerSetEnabled",
                 &NavMeshAgentTarget::HandleCameraControllerSetEnabled);
}

void NavMeshAgentCollider::HandleCharacterHit(const platform::CharacterHit& hit) {
    constexpr float kSteppingDown = -0.3f;
    constexpr float kPushSpeed = 2.0f;
    platform::RigidBody* body = hit.collider->Owner().GetComponent<platform::RigidBody>();
    // A body hit during a steeper descent, such as with y at -0.5, is left alone.
    if (body && !body->IsKinematic() && hit.moveDirection.y >= kSteppingDown) {
        // This replaces the whole velocity, vertical part included: a direction of (0.6, 0, 0.8)
        // gives (1.2, 0, 1.6).
        body->SetVelocity(Vector3(hit.moveDirection.x, 0.0f, hit.moveDirection.z) * kPushSpeed);
    }
}

bool CameraIdleTimerNMAC::IsIdle(const orvanta::CameraController& controller) const {
    const auto* walker = dynamic_cast<const NavMeshAgentController*>(&controller);
    return CameraIdleTimer::IsIdle(controller) && walker && !walker->AgentHasPath();
}

}
