#pragma once

#include "input_camera/input/InputEventArgs.h"
#include "platform/physics/Physics.h"

namespace orvanta {

class CameraController;

/// Does one thing with a click or a long press. It takes no input itself: the click tool asks it.
class ClickAction : public platform::Component {
public:
    /// Answers whether it used the click. The position is in pixels from the bottom left.
    virtual bool CheckConsume(CameraController* /*controller*/, Vector2 /*positionScreen*/) {
        return false;
    }

    /// The nearest collider under the point; none without a controller.
    static std::optional<platform::RaycastHit> DoRaycast(CameraController* controller,
                                                         Vector2 positionScreen, int layerMask,
                                                         float raycastDistance);

    void FirstUpdate() override { SetEnabled(false); }
};

/// Base of the actions that work on the clicked collider. They hit nothing until the scene gives
/// them layers and a distance.
class RaycastClickAction : public ClickAction {
public:
    static void Describe(platform::TypeBuilder<RaycastClickAction>& type);

protected:
    std::optional<platform::RaycastHit> Raycast(CameraController* controller,
                                                Vector2 positionScreen) const {
        return DoRaycast(controller, positionScreen, _layerMask, _fRaycastDistance);
    }
    /// Null when nothing is hit.
    platform::SceneObject* ObjectAt(CameraController* controller, Vector2 positionScreen) const;

private:
    int _layerMask = 0;
    float _fRaycastDistance = 0.0f;
};

/// An entry of the click tool: an action and the pointers it answers.
struct ClickActionHook {
    Ref<ClickAction> _clickAction;
    EPointerID _epidMouse = EPointerID::PointerIDNone;
    bool _bEnabled = true;
    bool _bTouch = true;
    /// Once its action has used the event, later hooks are not asked.
    bool _bBlocking = true;

    static void Describe(platform::TypeBuilder<ClickActionHook>& type);
};

/// The same for a press that is held for longer than so many seconds.
struct ClickAndHoldActionHook : ClickActionHook {
    float _fTimeHolding = 1.0f;
    bool _bUsed = false;

    /// Whether its action has used the current press.
    bool Used() const { return _bUsed; }
    void SetUsed(bool used) { _bUsed = used; }
    bool BlockOther() const { return _bUsed && _bBlocking; }

    static void Describe(platform::TypeBuilder<ClickAndHoldActionHook>& type);
};

}
