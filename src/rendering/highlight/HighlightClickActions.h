#pragma once

#include "input_camera/click/ClickAction.h"

namespace orvanta {

// Both hand the clicked object, with what is below it, to the highlighter beside the camera. A
// click on nothing clears the highlight and is left to later hooks.

class ClickActionHighlight final : public RaycastClickAction {
public:
    bool CheckConsume(CameraController* controller, Vector2 positionScreen) override;
};

class ClickActionHighlightByObjectID final : public ClickAction {
public:
    bool CheckConsume(CameraController* controller, Vector2 positionScreen) override;
};

}
