#pragma once

#include "platform/render/camera/Camera.h"
#include "rendering/crossfade/BlendRenderTextureShader.h"

namespace orvanta {

/// One view that fades in: a texture of the screen's size and the effect that mixes it in.
class BlendItem : public platform::Object {
public:
    /// It is called with the item as sender, and may be empty.
    using Notice = Callback<Object*>;

    platform::Camera* Camera() const { return _camera; }
    platform::RenderTexture* RenderTexture() const { return _renderTexture; }
    float BlendValue() const;
    void SetBlendValue(float blend);
    /// In game time, and not clamped. A fade without duration is complete at once.
    float Progress() const;

    void FireOnBlendFinished() { _onBlendFinished(this); }
    virtual void Dispose();

protected:
    /// The effect goes onto the object of `shownBy`.
    BlendItem(platform::Camera& camera, platform::Camera& shownBy, float duration, Notice finished);

    Ref<platform::Camera> _camera;
    Ref<BlendRenderTextureShader> _blendRenderTextureShader;

private:
    Shared<platform::RenderTexture> _renderTexture;
    double _fTimeStart;
    float _fTimeDuration;
    Notice _onBlendFinished;
};

/// A view with a camera of its own, which follows the source camera and has its effects.
class BlendItemMulti final : public BlendItem {
public:
    BlendItemMulti(platform::Camera& source, platform::Camera& imageEffects, float duration,
                   Notice preRender, Notice postRender, Notice finished);

    void FireOnPreRender() { _onPreRender(this); }
    void FireOnPostRender() { _onPostRender(this); }
    void Dispose() override;

private:
    Notice _onPreRender;
    Notice _onPostRender;
};

/// Lets the listener of a single fade draw the view that is faded to.
class BlendItemSingleHelper {
public:
    BlendItemSingleHelper(platform::Camera* camera, platform::RenderTexture* texture,
                          BlendRenderTextureShader* effect)
        : _camera(camera), _renderTexture(texture), _blendRenderTextureShader(effect) {}

    /// The scene as it is now, without the fade itself.
    void Render() const;

private:
    Ref<platform::Camera> _camera;
    Shared<platform::RenderTexture> _renderTexture;
    Ref<BlendRenderTextureShader> _blendRenderTextureShader;
};

/// A view that its listener draws with the source camera itself.
class BlendItemSingle final : public BlendItem {
public:
    using DelegateBlendItemSingleHelperArgument = Callback<Object*, BlendItemSingleHelper*>;

    BlendItemSingle(platform::Camera& source, float duration,
                    DelegateBlendItemSingleHelperArgument render, Notice finished);

    void FireOnRender() { _onRender(this, &_blendItemHelper); }
    void Dispose() override;

private:
    BlendItemSingleHelper _blendItemHelper;
    DelegateBlendItemSingleHelperArgument _onRender;
};

}
