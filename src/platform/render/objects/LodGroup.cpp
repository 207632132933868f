/*
 * Picks at most one level of detail for a camera by hiding the renderers of the others. The flag
 * it sets stays on the renderers until changed, so deactivation has to clear it.
 */
#include "platform/render/objects/LodGroup.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Quality.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/objects/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace orvanta::platform {

void HideByDetail(SceneObject* object, bool hidden) {
    if (!object) {
        return;
    }
    for (Renderer* renderer : object->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->SetHiddenByDetail(hidden);
    }
}

void LodGroup::SelectDetail(const Camera& camera) {
    const float distance =
        glm::distance(camera.GetTransform().Position(), GetTransform().Position());
    const float magnification =
        camera.ProjectionMatrix()[1][1] / (camera.Orthographic() ? 1 : distance);
    // The screen spans two units of clip space, hence the half. Size 2 at distance 10 with a
    // projection scale of 1 covers 2 * 0.1 / 2 = 0.1 of the height, before the bias.
    const float height = _size * magnification / 2 * Quality::Settings().lodBias;
    bool chosen = false;
    for (const Level& level : _levels) {
        const bool fits = height >= level.screenHeight;
        // The first level that fits wins, so the order of the list matters.
        HideByDetail(level.object, chosen || !fits);
        chosen = chosen || fits;
    }
}

void LodGroup::Deactivated() {
    for (const Level& level : _levels) {
        HideByDetail(level.object, false);
    }
}

void LodGroup::Level::Describe(TypeBuilder<Level>& type) {
    type.Field("Object", &Level::object).Field("ScreenHeight", &Level::screenHeight);
}

void LodGroup::Describe(TypeBuilder<LodGroup>& type) {
    type.Field("Levels", &LodGroup::_levels).Field("Size", &LodGroup::_size);
}

}
