/*
 * Moves a screen element with the pointer and tells listeners of the begin, the steps and the end
 * of a drag, through a plain event and one that carries the pointer data. Each event is optional
 * and is raised only if present. A flag records whether the begin was announced, so that a drag
 * step can make up for it. Camera input goes off at the begin and comes back at the end.
 */
#include "energy/grid/UIHandle.h"

#include "content_framework/tools/ToolCamera.h"
#include "content_framework/tools/ToolManager.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/canvas/CanvasGroup.h"

namespace orvanta {
namespace {

constexpr float kDraggedAlpha = 0.5f;

void SetCameraInput(bool on) {
    if (const ToolManager* tools = ToolManager::InstanceQuery()) {
        tools->SetToolsActive<ToolCamera>(on);
    }
}

}

// A failed lookup is repeated at the next call, and setting the group to null brings the lookup
// back.
platform::CanvasGroup* UIHandle::CanvasGroup() {
    if (!_canvasGroup) {
        _canvasGroup = Owner().GetComponent<platform::CanvasGroup>();
    }
    return _canvasGroup;
}

void UIHandle::SetCanvasGroup(platform::CanvasGroup* group) {
    _canvasGroup = group;
}

void UIHandle::Show() {
    if (platform::CanvasGroup* group = CanvasGroup()) {
        group->SetAlpha(1);
        group->SetBlocksPointer(true);
    }
}

// Only the alpha changes here, whereas Show also turns pointer blocking on.
void UIHandle::Hide() {
    if (platform::CanvasGroup* group = CanvasGroup()) {
        group->SetAlpha(kDraggedAlpha);
    }
}

void UIHandle::OnBeginDrag(const platform::PointerEvent& event) {
    SetCameraInput(false);
    Begin(event);
}

void UIHandle::OnDrag(const platform::PointerEvent& event) {
    // The handle moves before the events are raised, so listeners read its new position. The
    // pointer's position is used unconverted, with a depth of 0.
    GetTransform().SetPosition({event.position, 0});
    if (!_dragging && !_draggingExtended) {
        return;
    }
    // The flag is down if no begin event existed when the drag began, or if code lowered it
    // through the setter. Begin then runs from this step, once, because the flag is raised
    // afterwards even if there is still no begin event.
    if (!_dragBeginWasInvoked) {
        Begin(event);
        _dragBeginWasInvoked = true;
    }
    if (_dragging) {
        _dragging->Raise();
    }
    if (_draggingExtended) {
        _draggingExtended->Raise({event});
    }
}

// The flag, the camera input and the handle's look are restored before the end is announced, so
// listeners find the handle at rest.
void UIHandle::OnEndDrag(const platform::PointerEvent& event) {
    _dragBeginWasInvoked = false;
    SetCameraInput(true);
    Show();
    if (_dragEnd) {
        _dragEnd->Raise();
    }
    if (_dragEndExtended) {
        _dragEndExtended->Raise({event});
    }
}

void UIHandle::Begin(const platform::PointerEvent& event) {
    Hide();
    // Only a begin that is announced counts: a drag step announces it otherwise.
    if (_dragBegin) {
        _dragBeginWasInvoked = true;
        _dragBegin->Raise();
    }
    if (_dragBeginExtended) {
        _dragBeginWasInvoked = true;
        _dragBeginExtended->Raise({event});
    }
}

void UIHandle::Describe(platform::TypeBuilder<UIHandle>& type) {
    type.Field("_dragBegin", &UIHandle::_dragBegin)
        .Field("_dragging", &UIHandle::_dragging)
        .Field("_dragEnd", &UIHandle::_dragEnd)
        .Field("_dragBeginExtended", &UIHandle::_dragBeginExtended)
        .Field("_draggingExtended", &UIHandle::_draggingExtended)
        .Field("_dragEndExtended", &UIHandle::_dragEndExtended)
        .Field("_canvasGroup", &UIHandle::_canvasGroup)
        .Field("DragBeginWasInvoked", &UIHandle::_dragBeginWasInvoked)
        .Handler("Show", &UIHandle::Show)
        .Handler("Hide", &UIHandle::Hide);
}

}
