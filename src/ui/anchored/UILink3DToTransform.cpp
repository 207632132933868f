/*
 * Measures at activation the offset that the per-frame update adds to the target's position.
 */
#include "ui/anchored/UILink3DToTransform.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

Vector3 UILink3DToTransform::PositionTarget() const {
    return _transformTarget ? _transformTarget->Position() : Vector3(0);
}

void UILink3DToTransform::Initialize() {
    // Without a target a relative offset equals the object's own position, so the update leaves it
    // in place. Without a relative offset, activation sets an assigned offset back to zero.
    _offset = _useRelativeOffset ? GetTransform().Position() - PositionTarget() : Vector3(0);
}

void UILink3DToTransform::Describe(platform::TypeBuilder<UILink3DToTransform>& type) {
    using Self = UILink3DToTransform;
    type.Field("_transformTarget", &Self::_transformTarget)
        .Field("_useRelativeOffset", &Self::_useRelativeOffset)
        .Property("TransformTarget", &Self::TransformTarget, &Self::SetTransformTarget)
        .Property("Offset", &Self::Offset, &Self::SetOffset)
        .Handler("Initialize", &Self::Initialize);
}

}
