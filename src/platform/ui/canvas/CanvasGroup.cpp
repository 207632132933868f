/*
 * Keeps a group's settings in range and, when interactability changes, tells the controls below it
 * at once.
 */
#include "platform/ui/canvas/CanvasGroup.h"

#include <algorithm>

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Selectable.h"

namespace orvanta::platform {

void CanvasGroup::SetAlpha(float alpha) {
    // The comparison is false for NaN as well, so NaN ends up as 0.
    _alpha = alpha > 0 ? std::min(alpha, 1.0f) : 0;
}

void CanvasGroup::SetInteractable(bool interactable) {
    // Setting the same value again skips the walk through the children.
    if (std::exchange(_interactable, interactable) == interactable) {
        return;
    }
    for (Selectable* control : Owner().GetComponentsInChildren<Selectable>()) {
        control->RefreshState();
    }
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("Alpha", &CanvasGroup::_alpha, &CanvasGroup::SetAlpha)
        .Field("Interactable", &CanvasGroup::_interactable, &CanvasGroup::SetInteractable)
        .Field("BlocksPointer", &CanvasGroup::_blocksPointer);
}

}
