#pragma once

#include "platform/render/camera/CameraHooks.h"
#include "platform/scene/Component.h"

namespace orvanta::platform {

/// Shows one of several versions of an object, by how large it appears and the quality's bias.
class LodGroup final : public Component, public DetailSelector {
public:
    struct Level {
        /// Its renderers and those below it make up the level.
        Ref<SceneObject> object;
        /// The share of the screen's height from which the level is used.
        float screenHeight = 0;

        static void Describe(TypeBuilder<Level>& type);
    };

    void SelectDetail(const Camera& camera) override;
    void Deactivated() override;

    static void Describe(TypeBuilder<LodGroup>& type);

private:
    /// The most detailed comes first. Below the last one, nothing is shown.
    std::vector<Level> _levels;
    /// The object's height in metres.
    float _size = 1;
};

/// Hides or shows the renderers of an object and of those below it. Null is allowed.
void HideByDetail(SceneObject* object, bool hidden);

}
