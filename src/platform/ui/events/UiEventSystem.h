#pragma once

#include <map>
#include <vector>

#include "platform/ui/events/PointerHandlers.h"

namespace orvanta::platform {

/// Turns the frame's input snapshot into calls of the handlers in PointerHandlers.h.
class UiEventSystem {
public:
    static UiEventSystem& Instance();

    /// The objects of all graphics at a screen point, on all canvases, the topmost first.
    static std::vector<SceneObject*> Raycast(Vector2 position);
    /// How far a pointer may stray before its press is a drag, in pixels.
    static float DragThreshold();

    SceneObject* Selected() const { return _selected; }
    /// Tells the old object and then the new one, unless they are the same.
    void Select(SceneObject* object);

    /// Whether a finger or the mouse is over the object or one of its descendants, as the last
    /// enters and exits told it.
    bool IsHovered(const SceneObject& object) const;

    void ProcessInput();

private:
    struct Pointer {
        PointerEvent event;
        std::vector<Ref<SceneObject>> hovered;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool down = false;
        bool moved = false;
    };

    void ProcessTouches();
    void ProcessMouse();
    void Press(Pointer& pointer);
    static void Aim(Pointer& pointer, Vector2 position);
    static void Hover(Pointer& pointer, SceneObject* object);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer, bool mayClick);

    std::map<int, Pointer> _fingers;
    std::map<int, Pointer> _buttons;
    /// The mouse position follows touches, so it hovers only once the mouse itself has been used.
    bool _mouseInUse = false;
    Vector2 _lastMousePosition;
    Ref<SceneObject> _selected;
};

}
