#pragma once

#include "platform/scene/Transform.h"

namespace orvanta {

/// Keeps its object at a scene transform. With a relative offset it keeps the distance that it had
/// from the target when it was activated.
class UILink3DToTransform final : public platform::Component {
public:
    platform::Transform* TransformTarget() const { return _transformTarget; }
    void SetTransformTarget(platform::Transform* target) { _transformTarget = target; }
    Vector3 Offset() const { return _offset; }
    void SetOffset(Vector3 offset) { _offset = offset; }
    /// The world's origin without a target.
    Vector3 PositionTarget() const;

    void Initialize();

    void Activated() override { Initialize(); }
    void Update() override { GetTransform().SetPosition(PositionTarget() + _offset); }

    static void Describe(platform::TypeBuilder<UILink3DToTransform>& type);

private:
    Ref<platform::Transform> _transformTarget;
    bool _useRelativeOffset = false;
    Vector3 _offset;
};

}
