#pragma once

#include "core/graphics/CameraHelper.h"

namespace orvanta {

enum class EScreenshotSizeMode { Fixed, Relative };
enum class EScreenshotTakerMode { Single, Sequence };

/// A request for a picture.
class ScreenshotTakerInfo {
public:
    virtual ~ScreenshotTakerInfo() = default;

    /// The camera whose view is wanted.
    platform::Camera* Camera() const { return _camera; }
    void SetCamera(platform::Camera* camera) { _camera = camera; }
    EScreenshotSizeMode SizeMode() const { return _sizeMode; }
    void SetSizeMode(EScreenshotSizeMode mode) { _sizeMode = mode; }
    float RenderSizeRelative() const { return _fRenderSizeRelative; }
    void SetRenderSizeRelative(float factor) { _fRenderSizeRelative = factor; }
    EScreenshotTakerMode Mode() const { return _mode; }
    bool FreezeTime() const { return _bFreezeTime; }
    void SetFreezeTime(bool freeze) { _bFreezeTime = freeze; }

    /// From 2 to 16384 each; a size whose longer side is past that is made smaller as a whole,
    /// keeping its shape. The setters write the fixed size, and leave the size mode as it is.
    int RenderWidth() const { return RenderSize().first; }
    void SetRenderWidth(int width) { _iRenderWidthFixed = std::max(width, 1); }
    int RenderHeight() const { return RenderSize().second; }
    void SetRenderHeight(int height) { _iRenderHeightFixed = std::max(height, 1); }

    /// The setters only ever raise a delay.
    int DelayFramesBeforeBegin() const { return _iDelayFramesBeforeBegin; }
    void SetDelayFramesBeforeBegin(int frames) { Raise(_iDelayFramesBeforeBegin, frames); }
    int DelayFramesAfterBegin() const { return _iDelayFramesAfterBegin; }
    void SetDelayFramesAfterBegin(int frames) { Raise(_iDelayFramesAfterBegin, frames); }
    int DelayFramesAfterCameraSetup() const { return _iDelayFramesAfterCameraSetup; }
    void SetDelayFramesAfterCameraSetup(int frames) {
        Raise(_iDelayFramesAfterCameraSetup, frames);
    }

    virtual bool Validate() const { return _camera != nullptr; }

    static void Describe(platform::TypeBuilder<ScreenshotTakerInfo>& type);

private:
    static void Raise(int& delay, int frames) { delay = std::max(delay, frames); }
    std::pair<int, int> RenderSize() const;
    int RenderWidthFixed() const { return _iRenderWidthFixed; }
    int RenderHeightFixed() const { return _iRenderHeightFixed; }

    Ref<platform::Camera> _camera;
    EScreenshotSizeMode _sizeMode = EScreenshotSizeMode::Relative;
    float _fRenderSizeRelative = 1;
    int _iRenderWidthFixed = 0;
    int _iRenderHeightFixed = 0;
    EScreenshotTakerMode _mode = EScreenshotTakerMode::Single;
    int _iDelayFramesBeforeBegin = 0;
    int _iDelayFramesAfterBegin = 0;
    int _iDelayFramesAfterCameraSetup = 0;
    bool _bFreezeTime = false;
};

/// A request to the takers that render into a target.
class ScreenshotTakerInfoRTT : public ScreenshotTakerInfo {
public:
    using ResolveFlags = CameraHelper::ERenderTextureResolveFlags;

    /// Takes the wanted camera's settings and does the rendering.
    platform::Camera* CameraRender() const { return _cameraRender; }
    /// Optional; its image over nothing gives the picture's alpha.
    platform::Camera* CameraRenderAlpha() const { return _cameraRenderAlpha; }
    ResolveFlags RenderTextureResolveFlags() const { return _resolveFlags; }

    static void Describe(platform::TypeBuilder<ScreenshotTakerInfoRTT>& type);

private:
    Ref<platform::Camera> _cameraRender;
    Ref<platform::Camera> _cameraRenderAlpha;
    ResolveFlags _resolveFlags = ResolveFlags::SaveWithAlpha | ResolveFlags::PremultiplyAlpha;
};

class ScreenshotTakerInfoRTTAccumulation : public ScreenshotTakerInfoRTT {
public:
    int JitterSamples() const { return _iJitterSamples; }
    /// How far samples are shifted, in pixels of the picture.
    float JitterMultiplier() const { return _jitterMultiplier; }

    static void Describe(platform::TypeBuilder<ScreenshotTakerInfoRTTAccumulation>& type);

private:
    int _iJitterSamples = 16;
    float _jitterMultiplier = 1;
};

}
