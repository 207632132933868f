/*
 * Registers for camera changes once and then switches itself off, as the handler does the rest
 * without updates.
 */
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "ui/anchored/ViewDependent.h"

namespace orvanta {

/// Keeps the canvas on its object on the main camera.
class UICanvasCameraSwitcher final : public ViewDependent {
public:
    void FirstUpdate() override {
        Register();
        SetEnabled(false);
    }

private:
    void HandleCameraChanged(CameraController* controller) override {
        // The base goes first, so that MainCamera() is read after it has dealt with the new
        // controller.
        ViewDependent::HandleCameraChanged(controller);
        if (auto* canvas = Owner().GetComponent<platform::Canvas>()) {
            canvas->SetCamera(MainCamera());
        }
    }
};

}
