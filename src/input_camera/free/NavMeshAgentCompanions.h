#pragma once

#include "input_camera/free/NavMeshAgentController.h"
#include "input_camera/staging/CameraIdle.h"
#include "platform/physics/CharacterController.h"

namespace orvanta {

namespace platform {
class Material;
}

/// Marks a walking camera's destination on the floor for a moment. It follows a controller only
/// once that has been set through the property or the handler.
class NavMeshAgentTarget final : public platform::Component {
public:
    orvanta::NavMeshAgentController* NavMeshAgentController() const {
        return _navMeshAgentController;
    }
    void SetNavMeshAgentController(orvanta::NavMeshAgentController* controller);

    float GeometryScale() const;
    void SetGeometryScale(float scale);
    void SetGlow(float glow);
    /// Its renderer's material, made its own on first use; null without one.
    platform::Material* Material();

    void HandleCameraControllerSetEnabled(CameraController* cc, bool enabled);
    void HandleDestinationChanged(Object* sender, Vector3 destination);

    void Removed() override { SetNavMeshAgentController(nullptr); }

    static void Describe(platform::TypeBuilder<NavMeshAgentTarget>& type);

private:
    Routine ShowTarget();

    float _fGroundHeightOffset = 0.1f;
    /// Both are read over 0..1, for as many seconds as the longer one's last key says.
    platform::Curve _curveGeometryScale;
    platform::Curve _curveGlow;
    Ref<orvanta::NavMeshAgentController> _navMeshAgentController;
    Shared<platform::Material> _material;
};

/// Lets the walking body push loose rigid bodies aside.
class NavMeshAgentCollider final : public platform::Component,
                                   public platform::CharacterHitListener {
public:
    void HandleCharacterHit(const platform::CharacterHit& hit) override;
};

/// An idle timer that also waits for the walking camera to arrive.
class CameraIdleTimerNMAC final : public CameraIdleTimer {
protected:
    bool IsIdle(const orvanta::CameraController& controller) const override;
};

}
