/*
 * Turns a click into a new set of highlighted objects. Each action finds the object in its own way
 * and leaves the rest to one shared helper, whose result says whether the click is consumed.
 */
#include "rendering/highlight/HighlightClickActions.h"

#include "input_camera/controller/CameraController.h"
#include "rendering/highlight/HighlightObjects.h"
#include "rendering/picking/ObjectIDManager.h"

namespace orvanta {
namespace {

bool Highlight(const CameraController* controller, platform::SceneObject* object) {
    if (auto* highlighter =
            controller ? controller->Owner().GetComponent<HighlightObjects>() : nullptr) {
        highlighter->SetItems(HighlightObjectsItem::GetItemsForHierachy(object, false));
    }
    // The result rests on the object alone, so a hit is consumed even where no highlighter was
    // found.
    return object != nullptr;
}

}

bool ClickActionHighlight::CheckConsume(CameraController* controller, Vector2 positionScreen) {
    return Highlight(controller, ObjectAt(controller, positionScreen));
}

bool ClickActionHighlightByObjectID::CheckConsume(CameraController* controller,
                                                  Vector2 positionScreen) {
    // The lookup needs the controller's camera, so without a controller the manager is not asked.
    ObjectIDManager* manager = controller ? ObjectIDManager::Instance() : nullptr;
    const Component* tagged =
        manager ? manager->GetObjectReference(controller->Camera(), positionScreen) : nullptr;
    return Highlight(controller, tagged ? &tagged->Owner() : nullptr);
}

}
