/*
 * Turns a screen point into a physics hit for the click actions and registers their settings by
 * name. Actions derived from RaycastClickAction reach DoRaycast through Raycast, which adds their
 * own layer mask and distance, and ObjectAt reduces the hit to the object that owns the collider.
 */
#include "input_camera/click/ClickAction.h"

#include "input_camera/controller/CameraController.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

std::optional<platform::RaycastHit> ClickAction::DoRaycast(CameraController* controller,
                                                           Vector2 positionScreen, int layerMask,
                                                           float raycastDistance) {
    // Without a camera there is no ray to cast. The empty result looks like a miss, so callers
    // have one case to handle.
    if (!controller || !controller->Camera()) {
        return std::nullopt;
    }
    return platform::Physics::Raycast(controller->Camera()->ScreenPointToRay(positionScreen),
                                      raycastDistance, layerMask);
}

platform::SceneObject* RaycastClickAction::ObjectAt(CameraController* controller,
                                                    Vector2 positionScreen) const {
    const std::optional<platform::RaycastHit> hit = Raycast(controller, positionScreen);
    return hit ? &hit->collider->Owner() : nullptr;
}

void RaycastClickAction::Describe(platform::TypeBuilder<RaycastClickAction>& type) {
    type.Base<ClickAction>()
        .Field("_layerMask", &RaycastClickAction::_layerMask)
        .Field("_fRaycastDistance", &RaycastClickAction::_fRaycastDistance);
}

void ClickActionHook::Describe(platform::TypeBuilder<ClickActionHook>& type) {
    type.Field("_clickAction", &ClickActionHook::_clickAction)
        .Field("_epidMouse", &ClickActionHook::_epidMouse)
        .Field("_bEnabled", &ClickActionHook::_bEnabled)
        .Field("_bTouch", &ClickActionHook::_bTouch)
        .Field("_bBlocking", &ClickActionHook::_bBlocking);
}

void ClickAndHoldActionHook::Describe(platform::TypeBuilder<ClickAndHoldActionHook>& type) {
    // _bUsed is not registered, as it holds the state of the current press and not a setting.
    type.Base<ClickActionHook>().Field("_fTimeHolding", &ClickAndHoldActionHook::_fTimeHolding);
}

}
