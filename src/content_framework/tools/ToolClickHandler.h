#pragma once

#include "content_framework/tools/Tool.h"
#include "input_camera/click/ClickAction.h"
#include "input_camera/controller/CameraController.h"
#include "platform/base/Ref.h"

#include <vector>

namespace orvanta {

struct PointerHoldEventArgs;
struct PointerUpEventArgs;

/// Offers clicks and long presses outside blocking UI to its hooks, in their order. A long press
/// that an action has used causes no click.
class ToolClickHandler final : public Tool {
public:
    orvanta::CameraController* CameraController() const { return _cameraController; }
    void SetCameraController(orvanta::CameraController* controller);

    void Register();
    void Unregister();
    void CheckClickActions(platform::Object* source, PointerUpEventArgs& up);
    void CheckClickAndHoldActions(platform::Object* source, PointerHoldEventArgs& hold);
    void SetEnableClickActionHook(ClickAction* action, bool enabled);
    void SetEnableClickAndHoldActionHook(ClickAction* action, bool enabled);

    static void Describe(platform::TypeBuilder<ToolClickHandler>& type);

private:
    bool InitializeOverride() override { return true; }
    void SetActiveOverride(bool value) override;

    Ref<orvanta::CameraController> _cameraController;
    std::vector<ClickActionHook> _clickActionHooks;
    std::vector<ClickAndHoldActionHook> _clickAndHoldActionHooks;
};

}
