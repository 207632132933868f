/*
 * Builds and tears down fades, which consist of a borrowed texture of the screen's size and an
 * effect that mixes this texture in on a camera's object. The multi form draws with a disabled
 * follower camera, while the single form lets its listener draw with the source camera through a
 * helper. Progress comes from the clock and does not touch the blend value, so the owner of the
 * item has to copy it over. Dispose has to run before an item is dropped, since it destroys the
 * effect and returns the texture.
 */
#include "rendering/crossfade/BlendItem.h"

#include "core/components/ComponentHelper.h"
#include "core/graphics/CameraHelper.h"
#include "input_camera/controller/CameraController.h"
#include "platform/math/Scalar.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/objects/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/window/Screen.h"

namespace orvanta {

using namespace platform;

namespace {

template <class... Kinds>
bool IsAnyOf(const Component* component) {
    return (dynamic_cast<const Kinds*>(component) || ...);
}

// The follower is a child of the source at local zero, so it moves with it. It stays disabled and
// draws when it is told to. The skipped kinds include BlendRenderTextureShader, since a copy would
// mix a running fade into the follower's own picture.
Camera& CreateFollower(const Camera& source) {
    SceneObject& object =
        SceneObject::Create("BlendItem_" + source.Owner().Name(), &source.GetTransform());
    Camera& camera = object.AddComponent<Camera>();
    camera.CopyFrom(source);
    camera.SetEnabled(false);
    object.GetTransform().SetLocalPosition(Vector3(0));
    object.GetTransform().SetLocalRotation({});
    for (Component* component : source.Owner().Components()) {
        if (!IsAnyOf<Transform, Camera, Light, Renderer, CameraController,
                     BlendRenderTextureShader>(component)) {
            ComponentHelper::CopyComponentOrIMigrateableComponent(
                component, &object, ComponentHelper::ECopyComponentMode::Copy);
        }
    }
    return camera;
}

}

BlendItem::BlendItem(platform::Camera& camera, platform::Camera& shownBy, float duration,
                     Notice finished)
    : _camera(&camera),
      _fTimeStart(Time::Now()),
      _fTimeDuration(duration),
      _onBlendFinished(std::move(finished)) {
    _renderTexture = platform::RenderTexture::Borrow(
        {.width = Screen::Width(),
         .height = Screen::Height(),
         .depthBits = CameraHelper::kDepthBits,
         .format = platform::RenderTexture::DefaultFormat(camera.AllowHdr()),
         .conversion = ColorConversion::Linear},
        false);
    _blendRenderTextureShader = &shownBy.Owner().AddComponent<BlendRenderTextureShader>();
    _blendRenderTextureShader->SetShader(Shader::Find("Hidden/BlendRenderTextureShader"));
    _blendRenderTextureShader->SetTexture(_renderTexture);
    SetBlendValue(0);
}

/// A fade whose effect went with its camera has nothing left to do.
float BlendItem::BlendValue() const {
    return _blendRenderTextureShader ? _blendRenderTextureShader->BlendValue() : 1;
}

void BlendItem::SetBlendValue(float blend) {
    if (_blendRenderTextureShader) {
        _blendRenderTextureShader->SetBlendValue(Clamp01(blend));
    }
}

// The share of the duration that has passed: a duration of 2 begun at time 10 gives 0.5 at 11 and
// 1.5 at 13. SetBlendValue does the clamping.
float BlendItem::Progress() const {
    return _fTimeDuration > 0 ? static_cast<float>(Time::Now() - _fTimeStart) / _fTimeDuration : 1;
}

void BlendItem::Dispose() {
    // The effect goes before the texture does, so it cannot mix in a texture that has been
    // returned.
    DestroyNow(_blendRenderTextureShader);
    platform::RenderTexture::Return(std::exchange(_renderTexture, nullptr));
    _camera = nullptr;
    _onBlendFinished = nullptr;
}

BlendItemMulti::BlendItemMulti(platform::Camera& source, platform::Camera& imageEffects,
                               float duration, Notice preRender, Notice postRender, Notice finished)
    : BlendItem(CreateFollower(source), imageEffects, duration, std::move(finished)),
      _onPreRender(std::move(preRender)),
      _onPostRender(std::move(postRender)) {
    _camera->SetTarget(RenderTexture());
}

void BlendItemMulti::Dispose() {
    // The follower's object was made for this item and goes with it. This comes before the base
    // call, which clears _camera.
    Destroy(_camera ? &_camera->Owner() : nullptr);
    _onPreRender = _onPostRender = nullptr;
    BlendItem::Dispose();
}

void BlendItemSingleHelper::Render() const {
    if (!_camera || !_blendRenderTextureShader) {
        return;
    }
    // The effect sits on the camera that draws here. Left on, it would mix the old content of the
    // texture into the new.
    _blendRenderTextureShader->SetEnabled(false);
    CameraHelper::RenderCameraToRenderTexture(*_camera, _renderTexture);
    _blendRenderTextureShader->SetEnabled(true);
}

BlendItemSingle::BlendItemSingle(platform::Camera& source, float duration,
                                 DelegateBlendItemSingleHelperArgument render, Notice finished)
    : BlendItem(source, source, duration, std::move(finished)),
      _blendItemHelper(&source, RenderTexture(), _blendRenderTextureShader),
      _onRender(std::move(render)) {}

void BlendItemSingle::Dispose() {
    _onRender = nullptr;
    BlendItem::Dispose();
}

}
