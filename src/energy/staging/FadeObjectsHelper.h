#pragma once

#include "platform/math/Curve.h"
#include "platform/render/objects/Renderer.h"

namespace orvanta {

/// Fades objects through copies of their materials, and switches them off once they are clear.
class FadeObjectsHelper final : public platform::Component {
public:
    using Objects = std::vector<Ref<platform::SceneObject>>;

    /// 1 until it has been set. The first value is applied whatever it is.
    float Alpha() const { return _alpha.value_or(1); }
    void SetAlpha(float alpha);
    /// Along the curve, from the present alpha. It replaces a running fade.
    void FadeTo(float alpha);

    /// A fade cut short by a switch-off ends where it was going, as every fade does.
    void Deactivated() override;

    /// Gives the objects' renderers copies of their materials, one for each distinct material.
    static platform::Renderer::Materials PrepareMaterials(const Objects& objects);
    static std::vector<platform::Renderer*> GetRenderer(platform::SceneObject& object);

    static void Describe(platform::TypeBuilder<FadeObjectsHelper>& type);

private:
    Routine Fade(float target);

    Objects _sceneObjects;
    /// Progress from 0 to 1 over seconds.
    platform::Curve _curve;
    bool _setRenderMode = true;

    std::optional<platform::Renderer::Materials> _materialInstances;
    RoutineHandle _fade;
    /// The last value of the running fade.
    std::optional<float> _fadeEnd;
    std::optional<float> _alpha;
};

}
