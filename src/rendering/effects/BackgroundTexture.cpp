/*
 * Sets a camera up to show a picture behind the scene, either as a skybox or through an image
 * effect. Created looks up the shaders that were not configured, and SetModeCurrent then builds a
 * material, fills it from the configured colour and picture, and adjusts the camera. The component
 * stays just for a working image effect; otherwise it removes itself.
 */
#include "rendering/effects/BackgroundTexture.h"

#include "core/components/ComponentHelper.h"
#include "core/graphics/MaterialHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Graphics.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/lighting/Environment.h"
#include "platform/scene/SceneObject.h"
#include "rendering/effects/Blit.h"

namespace orvanta {

using namespace platform;

void BackgroundTexture::SetModeCurrent(Mode mode) {
    // The mode is stored first because SetBackground, reached through UseMaterial, picks the
    // texture's property by it.
    _mode = mode;
    if (mode == Mode::PostEffect && _shader && _shader->IsSupported()) {
        UseImageEffect();
        return;
    }
    if (mode == Mode::Skybox && _shaderSkyboxBackgroundTexture) {
        UseSky();
    }
    // Reached by the sky, and also when the shader for the wanted mode is missing or the effect's
    // shader is unsupported. The other mode is not tried instead.
    RemoveImageEffect();
}

void BackgroundTexture::SetTint(Color color) {
    // The tint goes to the material alone: _colorBackground keeps its value, which comes back with
    // the next UseMaterial.
    if (_material && _material->HasProperty("_Color")) {
        _material->SetMainColor(color);
    }
}

void BackgroundTexture::SetBackground(Texture* texture) {
    if (_mode == Mode::PostEffect) {
        SetTexture("_BackgroundTex", texture);
    } else {
        SetTexture("_MainTex", _textureBackground);
    }
}

void BackgroundTexture::SetAlphaTexture(RenderTexture* texture) {
    SetTexture("_AlphaTex", texture);
}

void BackgroundTexture::Created() {
    if (!_shaderSkyboxBackgroundTexture) {
        _shaderSkyboxBackgroundTexture = Shader::Find("Vantori/Skybox/Background Texture");
    }
    if (!_shader) {
        _shader = Shader::Find("Hidden/Vantori/BackgroundTexture");
    }
}

void BackgroundTexture::RenderImage(RenderTexture& source, RenderTexture& destination) {
    Graphics::Blit(&source, &destination, _material);
}

void BackgroundTexture::UseSky() {
    UseMaterial(MaterialHelper::Instantiate(_shaderSkyboxBackgroundTexture));
    Owner().GetOrAddComponent<Skybox>().SetMaterial(_material);
    if (auto* camera = Owner().GetComponent<Camera>()) {
        camera->SetClearMode(ClearMode::Skybox);
    }
}

void BackgroundTexture::UseImageEffect() {
    UseMaterial(MaterialHelper::InstantiateHidden(_shader));
    if (auto* camera = Owner().GetComponent<Camera>()) {
        // Alpha 0 in the clear colour leaves alpha 0 wherever nothing is drawn; the colour itself
        // is kept.
        camera->SetBackgroundColor(camera->BackgroundColor().WithAlpha(0));
        camera->SetClearMode(ClearMode::SolidColor);
    }
}

void BackgroundTexture::RemoveImageEffect() {
    ComponentHelper::ComponentDestroyDeleteEmptySceneObject(Owner().GetComponent<Blit>());
    // The component itself goes last, as the line before still needs its Owner().
    ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this);
}

void BackgroundTexture::UseMaterial(Material* material) {
    _material = material;
    SetTint(_colorBackground);
    SetBackground(_textureBackground);
}

void BackgroundTexture::SetTexture(PropertyId name, Texture* texture) {
    if (_material && _material->HasProperty(name)) {
        _material->SetTexture(name, texture);
    }
}

void BackgroundTexture::Describe(TypeBuilder<BackgroundTexture>& type) {
    using Self = BackgroundTexture;
    type.Field("_desiredMode", &Self::_desiredMode)
        .Field("_colorBackground", &Self::_colorBackground)
        .Field("_textureBackground", &Self::_textureBackground)
        .Field("_shaderSkyboxBackgroundTexture", &Self::_shaderSkyboxBackgroundTexture)
        .Field("_shader", &Self::_shader)
        .Property("ModeCurrent", &Self::ModeCurrent, &Self::SetModeCurrent)
        .Handler("SetTint", &Self::SetTint)
        .Handler("SetBackground", &Self::SetBackground)
        .Handler("SetAlphaTexture", &Self::SetAlphaTexture);
}

}
