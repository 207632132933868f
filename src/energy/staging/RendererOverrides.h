#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class Renderer;
}

/// Holds the alpha of all materials of the renderer beside it at a value that can be animated.
class FadeMaterialsHelper final : public platform::Component {
public:
    void FirstUpdate() override;
    void Update() override;

    static void Describe(platform::TypeBuilder<FadeMaterialsHelper>& type);

private:
    float blend_value = 0;
    Ref<platform::Renderer> rend;
};

/// Holds the first material of the renderer beside it in a render queue.
class TransparentOrder final : public platform::Component {
public:
    void Update() override;

    static void Describe(platform::TypeBuilder<TransparentOrder>& type);

private:
    int renderQueue = 0;
};

}
