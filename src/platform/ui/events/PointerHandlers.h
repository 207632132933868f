#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Types.h"

namespace orvanta::platform {

class SceneObject;

/// What a mouse button or a finger is doing. Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vector2 position;
    /// The movement in this frame.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 wheelSteps;
    /// A finger counts as the primary button, 0.
    int button = 0;
    bool isTouch = false;
    /// The topmost graphic's object under the pointer.
    Ref<SceneObject> hit;

    bool IsPrimary() const { return button == 0; }
};

// An active, enabled component gets UI events by also deriving from these. A press, a drag or a
// wheel step goes from the object that was hit upwards, to the first object with such a handler.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then; also when another object takes the gesture as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release on the pressed object, unless the pointer was dragged.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Reaches the object that is hit and every object above it. A finger leaves when it is lifted.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    /// Whether the first movement starts the drag, rather than one past the threshold.
    virtual bool DragsAtOnce() const { return false; }
    /// A press that may become its drag.
    virtual void OnDragPrepared(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

/// A press selects the nearest object with one of these, or nothing.
class SelectionHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    ~SelectionHandler() = default;
};

}
