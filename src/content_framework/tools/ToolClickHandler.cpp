/*
 * Offers pointer releases and long presses to two ordered lists of hooks. While the tool is
 * active, the input processor calls one check for each kind of event. The two checks share the
 * hooks' used marks: a hold sets them, and the next release reads and clears them, so that a press
 * already used does not also count as a click. Both need a camera controller and a pointer that is
 * not over blocking UI.
 */
#include "content_framework/tools/ToolClickHandler.h"

#include "input_camera/SceneQueries.h"
#include "input_camera/input/InputEventArgs.h"
#include "input_camera/input/InputHelper.h"
#include "input_camera/input/InputProcessor.h"
#include "platform/reflect/TypeBuilder.h"

#include <algorithm>

namespace orvanta {

namespace {

// A mouse pointer must be among the hook's pointer IDs, a touch needs only _bTouch, and other
// sources never match. The test for an action lets callers use _clickAction without a check of
// their own.
bool Answers(const ClickActionHook& hook, EPointerSource source, EPointerID pointer) {
    const bool matches = source == EPointerSource::PointerSourceMouse
                             ? InputHelper::PointerIDsContainID(hook._epidMouse, pointer)
                             : source == EPointerSource::PointerSourceTouch && hook._bTouch;
    return matches && hook._bEnabled && hook._clickAction;
}

// Several hooks may share an action, and all of them are switched. Either list of hooks can be
// passed.
void EnableHooks(auto& hooks, const ClickAction* action, bool enabled) {
    for (ClickActionHook& hook : hooks) {
        if (hook._clickAction == action) {
            hook._bEnabled = enabled;
        }
    }
}

}

// The type needs its namespace here, because inside the class the plain name means the getter.
void ToolClickHandler::SetCameraController(orvanta::CameraController* controller) {
    _cameraController = controller;
}

void ToolClickHandler::Register() {
    // Taking off earlier handlers first keeps a repeated call from registering them twice. The
    // pairs of object and method must stay the same in both methods.
    Unregister();
    if (auto* input = InputProcessor::Instance()) {
        input->RegisterPointerUp({this, &ToolClickHandler::CheckClickActions});
        input->RegisterPointerHold({this, &ToolClickHandler::CheckClickAndHoldActions});
    }
}

void ToolClickHandler::Unregister() {
    if (auto* input = InputProcessor::InstanceQuery()) {
        input->UnregisterPointerUp({this, &ToolClickHandler::CheckClickActions});
        input->UnregisterPointerHold({this, &ToolClickHandler::CheckClickAndHoldActions});
    }
}

void ToolClickHandler::CheckClickActions(platform::Object*, PointerUpEventArgs& up) {
    // The marks must be read before the loop clears them. Clearing comes before the early return,
    // so that a release over UI does not leave a mark that would swallow the next click.
    const bool takenByHold =
        std::ranges::any_of(_clickAndHoldActionHooks, &ClickAndHoldActionHook::Used);
    for (ClickAndHoldActionHook& hook : _clickAndHoldActionHooks) {
        hook.SetUsed(false);
    }
    if (takenByHold || !_cameraController || !up.IsClick ||
        SceneQueries::PointerOverBlockable(up.PositionPointer)) {
        return;
    }
    for (const ClickActionHook& hook : _clickActionHooks) {
        // A click stops only at a hook that answers, whose action consumes it and which is
        // blocking. If three hooks all consume it and only the second blocks, the first two act
        // and the third does not.
        if (Answers(hook, up.Source, up.IDActive) &&
            hook._clickAction->CheckConsume(_cameraController, up.PositionPointer) &&
            hook._bBlocking) {
            return;
        }
    }
}

void ToolClickHandler::CheckClickAndHoldActions(platform::Object*, PointerHoldEventArgs& hold) {
    if (_clickAndHoldActionHooks.empty() ||
        std::ranges::any_of(_clickAndHoldActionHooks, &ClickAndHoldActionHook::BlockOther) ||
        !_cameraController || SceneQueries::PointerOverBlockable(hold.PositionPointer)) {
        return;
    }
    // Reached on each hold event that passes the tests above, even when no hook then answers.
    _cameraController->OnUserInput();
    for (ClickAndHoldActionHook& hook : _clickAndHoldActionHooks) {
        // The time must be exceeded: with _fTimeHolding at 0.5, a hold of exactly 0.5 is too
        // short. A used hook is not asked again during the press, but one whose action declined is
        // tried at the next hold event.
        if (Answers(hook, hold.Source, hold.IDActive) && !hook.Used() &&
            hold.TimeHold > hook._fTimeHolding) {
            hook.SetUsed(hook._clickAction->CheckConsume(_cameraController, hold.PositionPointer));
        }
        // Hooks further down the list get nothing from this event, and the test at the top turns
        // away later ones for as long as the hook blocks.
        if (hook.BlockOther()) {
            return;
        }
    }
}

void ToolClickHandler::SetEnableClickActionHook(ClickAction* action, bool enabled) {
    EnableHooks(_clickActionHooks, action, enabled);
}

void ToolClickHandler::SetEnableClickAndHoldActionHook(ClickAction* action, bool enabled) {
    EnableHooks(_clickAndHoldActionHooks, action, enabled);
}

// Replaces the base version, so switching this tool changes its input handlers and not the enabled
// state of the component.
void ToolClickHandler::SetActiveOverride(bool value) {
    if (value) {
        Register();
    } else {
        Unregister();
    }
}

void ToolClickHandler::Describe(platform::TypeBuilder<ToolClickHandler>& type) {
    type.Base<Tool>()
        .Field("_cameraController", &ToolClickHandler::_cameraController)
        .Field("_clickActionHooks", &ToolClickHandler::_clickActionHooks)
        .Field("_clickAndHoldActionHooks", &ToolClickHandler::_clickAndHoldActionHooks)
        .Property("CameraController", &ToolClickHandler::CameraController,
                  &ToolClickHandler::SetCameraController)
        .Handler("SetEnableClickActionHook", &ToolClickHandler::SetEnableClickActionHook)
        .Handler("SetEnableClickAndHoldActionHook",
                 &ToolClickHandler::SetEnableClickAndHoldActionHook);
}

}
