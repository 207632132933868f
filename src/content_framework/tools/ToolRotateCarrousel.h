#pragma once

#include "content_framework/tools/Tool.h"
#include "platform/base/Ref.h"

namespace orvanta {

struct PointerDownEventArgs;
struct PointerDragEventArgs;

/// Turns an object about its own up axis by sideways drags that did not begin on blocking UI.
class ToolRotateCarrousel final : public Tool {
public:
    void HandlePointerDown(platform::Object* sender, PointerDownEventArgs& down);
    void HandlePointerDrag(platform::Object* sender, PointerDragEventArgs& drag);

    static void Describe(platform::TypeBuilder<ToolRotateCarrousel>& type);

private:
    bool InitializeOverride() override { return true; }
    void SetActiveOverride(bool value) override;

    Ref<platform::Transform> _rotationObject;
    /// Degrees for each pixel, and at most for each drag event.
    float _stepsize = 1;
    float _maxSpeed = 1;
    bool _isOverUI = true;
};

}
