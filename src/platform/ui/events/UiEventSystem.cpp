/*
 * Turns the frame's touches and mouse state into events for scene objects. A finger or mouse
 * button has its own Pointer, which is aimed at the topmost hit and then goes through Press, Drag
 * and Release; hovering is tracked for fingers and the primary mouse pointer. Press picks the
 * objects that receive the gesture, and the later steps keep to them even when the pointer moves
 * elsewhere. Send delivers an event to every matching component on one object.
 */
#include "platform/ui/events/UiEventSystem.h"

#include <algorithm>
#include <ranges>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/window/Screen.h"

namespace orvanta::platform {
namespace {

constexpr float kLeastDragThreshold = 10;
constexpr float kDragThresholdOfScreenHeight = 1.0f / 60;

template <class Handler>
Handler* AsHandler(Component* component) {
    // Inactive or disabled components yield null, so Nearest passes over them and looks further
    // up.
    return component->IsAlive() && component->IsActiveAndEnabled()
               ? dynamic_cast<Handler*>(component)
               : nullptr;
}

template <class Handler>
SceneObject* Nearest(SceneObject* object) {
    while (object && !std::ranges::any_of(object->Components(), AsHandler<Handler>)) {
        object = object->Parent();
    }
    return object;
}

// A failing handler must not leave the pointer half pressed.
template <class Handler, class... Args>
void Send(SceneObject* object, void (Handler::*method)(const Args&...), const Args&... args) {
    if (!object) {
        return;
    }
    for (Component* component : object->Components()) {
        // The try block sits inside the loop, so the object's other components still get the event
        // after one fails.
        try {
            if (Handler* handler = AsHandler<Handler>(component)) {
                (handler->*method)(args...);
            }
        } catch (const Refused&) {
            // Its error is written already.
        } catch (const std::exception& error) {
            Log::Write(LogType::Exception, error.what(), component->ToString());
        }
    }
}

}

UiEventSystem& UiEventSystem::Instance() {
    return RuntimeLocal<UiEventSystem>();
}

std::vector<SceneObject*> UiEventSystem::Raycast(Vector2 position) {
    std::vector<SceneObject*> hits;
    const std::vector<Canvas*> canvases = Canvas::InDrawOrder();
    // The canvas drawn last lies on top, so going backwards puts the topmost hit first.
    for (Canvas* canvas : std::views::reverse(canvases)) {
        std::ranges::copy(canvas->Raycast(position), std::back_inserter(hits));
    }
    return hits;
}

float UiEventSystem::DragThreshold() {
    // A screen 1080 high gives 18 pixels; one 480 high would give 8 and gets 10.
    return std::max(kLeastDragThreshold, Screen::Height() * kDragThresholdOfScreenHeight);
}

void UiEventSystem::Select(SceneObject* object) {
    if (object == _selected) {
        return;
    }
    // The new selection is stored before the old object is told, so a handler that asks or selects
    // again sees the current one.
    Send(std::exchange(_selected, object).Get(), &SelectionHandler::OnDeselect);
    // OnDeselect may have selected something else; this object then must not be told that it is
    // selected.
    if (object == _selected) {
        Send(object, &SelectionHandler::OnSelect);
    }
}

bool UiEventSystem::IsHovered(const SceneObject& object) const {
    const auto hovers = [&](const auto& entry) {
        return std::ranges::find(entry.second.hovered, &object, &Ref<SceneObject>::Get) !=
               entry.second.hovered.end();
    };
    return std::ranges::any_of(_fingers, hovers) || std::ranges::any_of(_buttons, hovers);
}

void UiEventSystem::ProcessInput() {
    ProcessTouches();
    ProcessMouse();
}

void UiEventSystem::ProcessTouches() {
    for (const Touch& touch : Input::Touches()) {
        Pointer& finger = _fingers[touch.fingerId];
        finger.event.isTouch = true;
        Aim(finger, touch.position);
        Hover(finger, finger.event.hit);
        if (touch.phase == TouchPhase::Began) {
            Press(finger);
        }
        Drag(finger);
        if (touch.IsLifted()) {
            // A cancelled touch ends its press and drag but makes no click.
            Release(finger, touch.phase == TouchPhase::Ended);
            // The exits have to go out before the entry is erased, as the entry holds the list of
            // hovered objects.
            Hover(finger, nullptr);
            _fingers.erase(touch.fingerId);
        }
    }
}

void UiEventSystem::ProcessMouse() {
    const Vector2 position = Input::MousePosition();
    const Vector2 wheel = Input::ScrollDelta();
    const bool stirred = std::exchange(_lastMousePosition, position) != position;
    // A touch takes the mouse out of use until it moves, scrolls or is pressed, so a resting
    // cursor does not go on hovering.
    _mouseInUse = Input::TouchCount() == 0 && (_mouseInUse || stirred || wheel != Vector2(0) ||
                                               Input::MouseDown(kPrimaryButton));

    Pointer& primary = _buttons[kPrimaryButton];
    if (_mouseInUse) {
        Aim(primary, position);
    }
    Hover(primary, _mouseInUse ? primary.event.hit.Get() : nullptr);
    for (const int button : {kPrimaryButton, kSecondaryButton, kMiddleButton}) {
        Pointer& pointer = _buttons[button];
        pointer.event.button = button;
        // The primary pointer was aimed above; aiming it again in the same frame would reduce its
        // movement to zero. The others are aimed only when pressed, which saves raycasts.
        if (button != kPrimaryButton && (pointer.down || Input::MouseDown(button))) {
            Aim(pointer, position);
        }
        if (Input::MouseDown(button)) {
            Press(pointer);
        }
        Drag(pointer);
        // Tested after Press, so a press and release within one frame still makes a click.
        if (!Input::MouseHeld(button)) {
            Release(pointer, true);
        }
    }
    primary.event.wheelSteps = wheel;
    if (wheel != Vector2(0)) {
        Send(Nearest<WheelHandler>(primary.event.hit), &WheelHandler::OnWheel, primary.event);
    }
}

void UiEventSystem::Aim(Pointer& pointer, Vector2 position) {
    const std::vector<SceneObject*> hits = Raycast(position);
    // Must precede the new position. It is zero while the pointer is up, so the way to the pressed
    // spot does not count as a drag.
    pointer.event.delta = pointer.down ? position - pointer.event.position : Vector2(0);
    pointer.event.position = position;
    pointer.event.hit = hits.empty() ? nullptr : hits.front();
}

void UiEventSystem::Hover(Pointer& pointer, SceneObject* object) {
    std::vector<Ref<SceneObject>> chain;
    for (; object; object = object->Parent()) {
        chain.emplace_back(object);
    }
    // Stored before anything is sent, so IsHovered gives the new answer inside the handlers. An
    // object in both chains, such as the common parent of two buttons, hears nothing.
    const std::vector<Ref<SceneObject>> before = std::exchange(pointer.hovered, chain);
    const auto tellMissing = [&](const auto& objects, const auto& others, auto method) {
        for (SceneObject* candidate : objects) {
            if (std::ranges::find(others, candidate, &Ref<SceneObject>::Get) == others.end()) {
                Send(candidate, method, pointer.event);
            }
        }
    };
    tellMissing(before, chain, &HoverHandler::OnPointerExit);
    tellMissing(chain, before, &HoverHandler::OnPointerEnter);
}

void UiEventSystem::Press(Pointer& pointer) {
    pointer.down = true;
    pointer.moved = false;
    pointer.event.pressPosition = pointer.event.position;
    // Selection changes before the press is delivered, so the control that loses it, such as a
    // field being edited, finishes first. A press on nothing selectable clears it.
    Select(Nearest<SelectionHandler>(pointer.event.hit));
    // The two can differ: on a button inside a scroll view, the button takes the press and the
    // view the drag.
    pointer.pressed = Nearest<PressHandler>(pointer.event.hit);
    pointer.dragged = Nearest<DragHandler>(pointer.event.hit);
    Send(pointer.pressed.Get(), &PressHandler::OnPointerDown, pointer.event);
    Send(pointer.dragged.Get(), &DragHandler::OnDragPrepared, pointer.event);
}

void UiEventSystem::Drag(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    if (!pointer.down || event.delta == Vector2(0)) {
        return;
    }
    SceneObject* dragged = pointer.dragged;
    if (!pointer.moved) {
        const DragHandler* handler = dragged ? dragged->GetComponent<DragHandler>() : nullptr;
        const bool atOnce = handler && handler->DragsAtOnce();
        if (!atOnce && glm::distance(event.position, event.pressPosition) <= DragThreshold()) {
            return;
        }
        // Set even if nothing takes the drag, so moving past the threshold always costs the click.
        pointer.moved = true;
        // When another object takes the drag, the pressed one is released now and forgotten, so it
        // gets no second OnPointerUp. A slider, which handles both, stays pressed.
        if (dragged && dragged != pointer.pressed) {
            Send(std::exchange(pointer.pressed, nullptr).Get(), &PressHandler::OnPointerUp, event);
        }
        Send(dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(pointer.dragged.Get(), &DragHandler::OnDrag, event);
}

void UiEventSystem::Release(Pointer& pointer, bool mayClick) {
    // Runs on every frame in which a mouse button is not held, so a pointer that is already up
    // must do nothing.
    if (!std::exchange(pointer.down, false)) {
        return;
    }
    Send(pointer.pressed.Get(), &PressHandler::OnPointerUp, pointer.event);
    // A click needs the release to resolve to the same press handler, not the same graphic:
    // pressing a button's label and releasing on its background still counts.
    if (pointer.moved) {
        Send(pointer.dragged.Get(), &DragHandler::OnEndDrag, pointer.event);
    } else if (mayClick && Nearest<PressHandler>(pointer.event.hit) == pointer.pressed) {
        Send(pointer.pressed.Get(), &PressHandler::OnPointerClick, pointer.event);
    }
}

}
