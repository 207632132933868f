/*
 * Turns a click on a scene object into a product's opening: the template finds the opener under
 * the pointer and activates it, and each alias names one opener type.
 */
#pragma once

#include "input_camera/click/ClickAction.h"
#include "platform/scene/SceneObject.h"
#include "shell/navigation/ProductSelecter.h"

namespace orvanta {

/// Activates the `Opener` on the clicked collider's object; without one the click is left unused.
template <class Opener>
class ClickActionOpening final : public RaycastClickAction {
public:
    bool CheckConsume(CameraController* controller, Vector2 positionScreen) override {
        const platform::SceneObject* object = ObjectAt(controller, positionScreen);
        // A click that hits no object skips the lookup and ends like a missing opener, with false.
        Opener* opener = object ? object->GetComponent<Opener>() : nullptr;
        if (opener) {
            opener->Activate();
        }
        return opener != nullptr;
    }
};

using ClickActionSelecter = ClickActionOpening<ProductSelecter>;
using ClickActionSelecterTundrel = ClickActionOpening<LoadProductSceneInfo>;

}
