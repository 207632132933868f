/*
 * Works out the pixel size of a requested picture and registers the request types' fields.
 * RenderWidth and RenderHeight each take one side of the pair that RenderSize computes afresh, so
 * a change to the camera, the factor or the fixed size shows at the next call. Each Describe lists
 * the fields its own class adds and names its direct base for the rest.
 */
#include "rendering/capture/ScreenshotTakerInfo.h"

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"

#include <cmath>

namespace orvanta {

using platform::TypeBuilder;

// The size is worked out in doubles, so that a large factor cannot overflow an int before the
// bounds apply. A mode other than the two handled keeps 1 x 1, which the last step raises to 2 x
// 2.
std::pair<int, int> ScreenshotTakerInfo::RenderSize() const {
    constexpr double kSmallest = 2;
    constexpr double kWithoutCamera = 100;
    double width = 1;
    double height = 1;
    if (_sizeMode == EScreenshotSizeMode::Fixed) {
        width = RenderWidthFixed();
        height = RenderHeightFixed();
    } else if (_sizeMode == EScreenshotSizeMode::Relative) {
        // Multiplied as floats, as the factor is one.
        const auto scaled = [&](int pixels) {
            // Fractions are cut off, not rounded: a factor of 0.5 makes 960 x 540 of a 1921 x 1081
            // camera.
            return std::trunc(double{static_cast<float>(pixels) * _fRenderSizeRelative});
        };
        // Without a camera both sides are 100, whatever the factor.
        width = _camera ? scaled(_camera->PixelWidth()) : kWithoutCamera;
        height = _camera ? scaled(_camera->PixelHeight()) : kWithoutCamera;
    }
    // One bound for both sides, so that a picture too large keeps its shape: a panorama of
    // 32768 x 16384 is made at 16384 x 8192.
    const double longer = std::max(width, height);
    if (longer > platform::Picture::kMaxSize) {
        const double scale = platform::Picture::kMaxSize / longer;
        width = std::trunc(width * scale);
        height = std::trunc(height * scale);
    }
    const auto side = [&](double size) {
        // The lower bound comes after the shared scaling and can change the shape. A fixed 65536 x
        // 4 is scaled by 0.25 to 16384 x 1, and its height is then raised to 2. It also turns the
        // fixed size's initial 0 x 0 into 2 x 2.
        return static_cast<int>(std::clamp(size, kSmallest, double{platform::Picture::kMaxSize}));
    };
    return {side(width), side(height)};
}

void ScreenshotTakerInfo::Describe(TypeBuilder<ScreenshotTakerInfo>& type) {
    using Self = ScreenshotTakerInfo;
    // Each Range stands directly after the field it bounds, so the two have to be moved together.
    // The setters do not apply these ranges; RenderSize bounds the result itself.
    type.Field("_camera", &Self::_camera)
        .Field("_sizeMode", &Self::_sizeMode)
        .Field("_fRenderSizeRelative", &Self::_fRenderSizeRelative)
        .Range(0, 4)
        .Field("_iRenderWidthFixed", &Self::_iRenderWidthFixed)
        .Range(0, platform::Picture::kMaxSize)
        .Field("_iRenderHeightFixed", &Self::_iRenderHeightFixed)
        .Range(0, platform::Picture::kMaxSize)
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
