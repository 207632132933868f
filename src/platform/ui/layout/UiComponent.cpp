/*
 * Gives interface components their rectangle and their nearest canvas, and passes layout changes
 * on to that rectangle.
 */
#include "platform/ui/layout/UiComponent.h"

#include <stdexcept>

#include "platform/scene/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"

namespace orvanta::platform {

RectTransform& UiComponent::GetRectTransform() const {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) {
        throw std::logic_error(ToString() + " needs an object with a \"rect\"");
    }
    return *rect;
}

Canvas* UiComponent::GetCanvas() const {
    return Owner().GetComponentInParent<Canvas>();
}

void UiComponent::MarkLayoutDirty() const {
    // Goes through GetRectTransform, so this too throws on an object with a plain transform.
    GetRectTransform().MarkLayoutDirty();
}

}
