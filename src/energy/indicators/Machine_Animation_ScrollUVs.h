#pragma once

#include "core/values/BoolEnum.h"
#include "platform/math/Scalar.h"
#include "platform/render/objects/Renderer.h"

namespace orvanta {

/// A cable. While it is active it wears its own copy of the on-material, whose texture scrolls.
class Machine_Animation_ScrollUVs final : public platform::Component {
public:
    /// It becomes True at the first frame unless something has set it.
    BoolEnum Active() const { return _active; }
    void SetActive(BoolEnum active);

    /// Made on first use; null without an on-material.
    platform::Material* MaterialOnInstance();
    void SetMaterialRenderer(platform::Material* material);

    void FirstUpdate() override;
    void AfterUpdate() override;

    static void Describe(platform::TypeBuilder<Machine_Animation_ScrollUVs>& type);

private:
    Shared<platform::Material> _materialOn;
    Shared<platform::Material> _materialOff;
    int materialIndex = 0;
    /// Per second.
    Vector2 uvAnimationRate{1, 0};
    std::string textureName = "_MainTex";
    Ref<platform::Renderer> _renderer;

    /// The identifier of `textureName`, found when the copy is made.
    int _shaderProperty = platform::kLargestInt;
    Shared<platform::Material> _materialOnInstance;
    Vector2 _uvOffset;
    BoolEnum _active = BoolEnum::Unset;
};

}
