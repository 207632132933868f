#pragma once

#include "platform/render/camera/CameraHooks.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// An image effect with one shader, and a material of it that lasts while the effect is enabled.
/// Without a usable shader it disables itself before its first frame.
class ShaderEffect : public platform::Component, public platform::ImageEffect {
public:
    platform::Shader* Shader() const { return _shader; }
    void SetShader(platform::Shader* shader) { _shader = shader; }

    void FirstUpdate() override;
    void Deactivated() override { m_Material = nullptr; }

protected:
    /// Made on first use; null without a shader.
    platform::Material* Material();

    Shared<platform::Shader> _shader;

private:
    Shared<platform::Material> m_Material;
};

}
