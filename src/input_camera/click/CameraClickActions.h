#pragma once

#include "input_camera/click/ClickAction.h"

namespace orvanta {

/// Turns the camera smoothly to the clicked point of the scene.
class ClickActionCameraControllerLookAt final : public ClickAction {
public:
    bool CheckConsume(CameraController* controller, Vector2 positionScreen) override;
    static void SetTarget(CameraController* controller, Vector2 positionScreen);
};

/// Sends the camera to the clicked point of a collider. It leaves the click to later hooks too.
class ClickActionNavMeshAgentSetTarget final : public RaycastClickAction {
public:
    bool CheckConsume(CameraController* controller, Vector2 positionScreen) override;
};

/// Sends the camera to the clicked point of the scene, whether it has a collider or not.
class ClickActionNavMeshAgentSetTargetDepth final : public ClickAction {
public:
    bool CheckConsume(CameraController* controller, Vector2 positionScreen) override;
    static void SetTarget(CameraController* controller, Vector2 screenPos);
};

}
