#include "rendering/capture/ScreenshotTakerInfo.h"

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

using platform::TypeBuilder;

int ScreenshotTakerInfo::RenderSize(int fixed, int (platform::Camera::*pixels)() const) const {
    constexpr int kSmallest = 2;
    constexpr int kWithoutCamera = 100;
    int size = 1;
    if (_sizeMode == EScreenshotSizeMode::Fixed) {
        size = fixed;
    } else if (_sizeMode == EScreenshotSizeMode::Relative) {
        size = _camera
                   ? platform::TruncateToInt(std::invoke(pixels, *_camera) * _fRenderSizeRelative)
                   : kWithoutCamera;
    }
    return std::clamp(size, kSmallest, platform::Picture::kMaxSize);
}

void ScreenshotTakerInfo::Describe(TypeBuilder<ScreenshotTakerInfo>& type) {
    using Self = ScreenshotTakerInfo;
    type.Field("_camera", &Self::_camera)
        .Field("_sizeMode", &Self::_sizeMode)
        .Field("_fRenderSizeRelative", &Self::_fRenderSizeRelative)
        .Range(0, 4)
        .Field("_iRenderWidthFixed", &Self::_iRenderWidthFixed)
        .Range(0, 4096)
        .Field("_iRenderHeightFixed", &Self::_iRenderHeightFixed)
        .Range(0, 4096)
        .Field("_mode", &Self::_mode)
        .Field("_iDelayFramesBeforeBegin", &Self::_iDelayFramesBeforeBegin)
        .Field("_iDelayFramesAfterBegin", &Self::_iDelayFramesAfterBegin)
        .Field("_iDelayFramesAfterCameraSetup", &Self::_iDelayFramesAfterCameraSetup)
        .Field("_bFreezeTime", &Self::_bFreezeTime);
}

void ScreenshotTakerInfoRTT::Describe(TypeBuilder<ScreenshotTakerInfoRTT>& type) {
    using Self = ScreenshotTakerInfoRTT;
    type.Base<ScreenshotTakerInfo>()
        .Field("_cameraRender", &Self::_cameraRender)
        .Field("_cameraRenderAlpha", &Self::_cameraRenderAlpha)
        .Field("_resolveFlags", &Self::_resolveFlags);
}

void ScreenshotTakerInfoRTTAccumulation::Describe(
    TypeBuilder<ScreenshotTakerInfoRTTAccumulation>& type) {
    using Self = ScreenshotTakerInfoRTTAccumulation;
    type.Base<ScreenshotTakerInfoRTT>()
        .Field("_iJitterSamples", &Self::_iJitterSamples)
        .Range(0, 256)
        .Field("_jitterMultiplier", &Self::_jitterMultiplier);
}

}
