/*
 * Turns the current camera's elevation or its distance from the target into an alpha on each
 * update, and passes it to a FadeObjectsHelper. The controller is fetched anew each time, so a
 * switch of camera takes effect at the next update. A camera at rest costs little, because
 * SetAlpha returns early on an unchanged value.
 */
#include "energy/staging/FadeByCamera.h"

#include "energy/staging/FadeObjectsHelper.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"
#include "platform/scene/Transform.h"

namespace orvanta {

void FadeByCameraAngleHelper::Update() {
    const CameraController* controller = CameraManager::CurrentCameraController();
    // Equal angles leave no range to interpolate over, so the alpha stays as it was.
    if (!controller || !fadeObjectsHelper || transparencyMinAngle == transparencyMaxAngle) {
        return;
    }
    // Angles of 60 and 20 become low 20 and high 60; an elevation of 30 then enters the curve at
    // 0.25.
    const auto [low, high] = std::minmax(transparencyMinAngle, transparencyMaxAngle);
    fadeObjectsHelper->SetAlpha(
        alphaValueMapping.Evaluate(platform::InverseLerp(low, high, controller->Elevation())));
}

void FadeByCameraAngleHelper::Describe(platform::TypeBuilder<FadeByCameraAngleHelper>& type) {
    type.Field("fadeObjectsHelper", &FadeByCameraAngleHelper::fadeObjectsHelper)
        .Field("transparencyMinAngle", &FadeByCameraAngleHelper::transparencyMinAngle)
        .Field("transparencyMaxAngle", &FadeByCameraAngleHelper::transparencyMaxAngle)
        .Field("alphaValueMapping", &FadeByCameraAngleHelper::alphaValueMapping);
}

void FadeByCameraDistanceHelper::Update() {
    const CameraController* controller = CameraManager::CurrentCameraController();
    // Unlike the angles above, distances in the wrong order are not swapped but turn the fade off.
    if (!controller || !controller->Camera() || !fadeObjectsHelper || minDistance >= maxDistance) {
        return;
    }
    const float distance =
        glm::distance(controller->Target(), controller->Camera()->GetTransform().Position());
    // With limits of 2 and 10, a distance of 4 gives an alpha of 0.25, and a distance of 2 gives
    // 0.
    fadeObjectsHelper->SetAlpha(platform::InverseLerp(minDistance, maxDistance, distance));
}

void FadeByCameraDistanceHelper::Describe(platform::TypeBuilder<FadeByCameraDistanceHelper>& type) {
    type.Field("fadeObjectsHelper", &FadeByCameraDistanceHelper::fadeObjectsHelper)
        .Field("minDistance", &FadeByCameraDistanceHelper::minDistance)
        .Field("maxDistance", &FadeByCameraDistanceHelper::maxDistance);
}

}
