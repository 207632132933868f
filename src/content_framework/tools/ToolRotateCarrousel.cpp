/*
 * Turns horizontal pointer movement into rotation of one transform. The press handler stores in
 * _isOverUI whether the gesture may rotate, and the drag handler obeys that until the next press.
 */
#include "content_framework/tools/ToolRotateCarrousel.h"

#include "input_camera/SceneQueries.h"
#include "input_camera/input/InputEventArgs.h"
#include "input_camera/input/InputProcessor.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"

namespace orvanta {

void ToolRotateCarrousel::HandlePointerDown(platform::Object*, PointerDownEventArgs& down) {
    // Decided once per press, so a drag that starts on free space keeps rotating when it crosses
    // UI. The flag starts as true, which blocks drags before any press has been seen.
    _isOverUI = SceneQueries::PointerOverBlockable(down.PositionPointer);
}

void ToolRotateCarrousel::HandlePointerDrag(platform::Object*, PointerDragEventArgs& drag) {
    if (!_isOverUI && _rotationObject) {
        // With both settings at 1, a delta of 5 is cut to 1 degree and -0.5 passes unchanged.
        _rotationObject->Rotate(platform::AngleAxis(
            platform::Clamp(drag.Delta.x * _stepsize, -_maxSpeed, _maxSpeed), kUp));
    }
}

void ToolRotateCarrousel::SetActiveOverride(bool value) {
    constexpr int kPressOrder = 100;
    SetEnabled(value);
    auto* input = InputProcessor::Instance();
    if (input && value) {
        input->RegisterPointerDown({this, &ToolRotateCarrousel::HandlePointerDown}, kPressOrder,
                                   EEventReceive::Always);
        input->RegisterPointerDrag({this, &ToolRotateCarrousel::HandlePointerDrag});
    } else if (input) {
        input->UnregisterPointerDown({this, &ToolRotateCarrousel::HandlePointerDown});
        input->UnregisterPointerDrag({this, &ToolRotateCarrousel::HandlePointerDrag});
    }
}

void ToolRotateCarrousel::Describe(platform::TypeBuilder<ToolRotateCarrousel>& type) {
    type.Base<Tool>()
        .Field("_rotationObject", &ToolRotateCarrousel::_rotationObject)
        .Field("_stepsize", &ToolRotateCarrousel::_stepsize)
        .Field("_maxSpeed", &ToolRotateCarrousel::_maxSpeed);
}

}
