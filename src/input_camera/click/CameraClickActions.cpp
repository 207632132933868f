/*
 * Turns a click into a new view direction or destination for the camera controller. Two of the
 * actions take their point from the scene depth and the third from a physics hit; the controller
 * then makes the move. The depth actions report the click as used even when SetTarget returns
 * early for want of a controller or camera.
 */
#include "input_camera/click/CameraClickActions.h"

#include "core/transition/InterpolationHelpers.h"
#include "input_camera/SceneQueries.h"
#include "input_camera/controller/CameraController.h"

namespace orvanta {
namespace {

constexpr float kSmoothTime = 0.25f;
constexpr float kMaxSpeed = 100.0f;

}

bool ClickActionCameraControllerLookAt::CheckConsume(CameraController* controller,
                                                     Vector2 positionScreen) {
    SetTarget(controller, positionScreen);
    return true;
}

void ClickActionCameraControllerLookAt::SetTarget(CameraController* controller,
                                                  Vector2 positionScreen) {
    if (!controller || !controller->Camera()) {
        return;
    }
    // The same point serves as the end of the transition and as the value SetLookAt writes if the
    // transition is declined.
    const Vector3 point =
        SceneQueries::GetDepthWorldPointStatic(controller->Camera(), positionScreen);
    controller->SetLookAt(point, PropertyInterpolationHelper::GetSmoothDampInterpolation(
                                     controller, "LookAt", kSmoothTime, kMaxSpeed, point,
                                     InterpolationValueType::Default));
}

bool ClickActionNavMeshAgentSetTarget::CheckConsume(CameraController* controller,
                                                    Vector2 positionScreen) {
    // A miss leaves the current destination alone.
    if (const std::optional<platform::RaycastHit> hit = Raycast(controller, positionScreen)) {
        // This transition is not tied to a property here; SetDestination passes it through
        // DestinationTransition with the hit point before starting it.
        controller->SetDestination(
            hit->point, NullInterpolationHelper::GetSmoothDampInterpolation(
                            kSmoothTime, kMaxSpeed, Vector3(), InterpolationValueType::Default));
    }
    return false;
}

bool ClickActionNavMeshAgentSetTargetDepth::CheckConsume(CameraController* controller,
                                                         Vector2 positionScreen) {
    SetTarget(controller, positionScreen);
    return true;
}

void ClickActionNavMeshAgentSetTargetDepth::SetTarget(CameraController* controller,
                                                      Vector2 screenPos) {
    if (controller && controller->Camera()) {
        controller->SetDestination(
            SceneQueries::GetDepthWorldPointStatic(controller->Camera(), screenPos));
    }
}

}
