#pragma once

#include "content_framework/tools/Tool.h"
#include "platform/base/Ref.h"
#include "platform/base/Types.h"

namespace orvanta {

struct PointerDragEventArgs;
struct PointerUpEventArgs;

/// Lets a simple shape follow the pointer over the scene's colliders. The first release leaves it
/// there and hands the pointer back to the camera tools.
class ToolDragnDrop final : public Tool {
public:
    /// 0 is a cube, 1 a sphere, 2 a capsule, and anything else a cylinder.
    void SetObject(int type);
    /// The world's origin when nothing is within reach.
    Vector3 GetDragWorldPosition(Vector2 pointer) const;

    void HandlePointerDrag(platform::Object* sender, PointerDragEventArgs& drag);
    void HandlePointerUp(platform::Object* sender, PointerUpEventArgs& up);

    static void Describe(platform::TypeBuilder<ToolDragnDrop>& type);

private:
    bool InitializeOverride() override { return true; }
    void SetActiveOverride(bool value) override;

    Ref<platform::SceneObject> _goDrag;
    int _layerMaskRaycast = 0;
};

}
