#pragma once

#include "core/event/DelegatesBasicTypes.h"
#include "core/lifecycle/ResolutionExtended.h"

#include <vector>

namespace orvanta {

/// Facts about the graphics device and the display, colour conversions and colour keys.
class GraphicsHelper {
public:
    enum class EGraphicsDeviceTypeGeneral { None, Direct3D, OpenGL, Metal, Vulkan };
    enum class EGraphicsDeviceType {
        None,
        Direct3D9,
        Direct3D11,
        Direct3D12,
        OpenGL2,
        OpenGLCore,
        OpenGLES2,
        OpenGLES3,
        Metal,
        Vulkan,
    };
    enum class EGraphicsDeviceVendor { Unknown, Intel, AMD, NVidia };

    struct GraphicsHelperGraphicDeviceInfo {
        std::string _sDescription;
        std::string _sVideoProcessor;
        bool _bActive = false;
    };

    /// Both are raised without a sender.
    static DelegatesBasicTypes::DelegateIntArgument& onQualityLevelChanged();
    static DelegatesBasicTypes::DelegateResolutionExtendedArgument& onResolutionChanged();

    static void GraphicsDevicePrint();
    static std::string GraphicsDeviceName();
    static EGraphicsDeviceVendor GraphicsDeviceVendor();
    static EGraphicsDeviceVendor GraphicsDeviceVendor(const OptionalText& deviceName);
    static EGraphicsDeviceTypeGeneral GraphicsDeviceTypeGeneral();
    static EGraphicsDeviceType GraphicsDeviceType();
    static std::vector<std::string> GraphicsDeviceInfoStrings();
    static std::vector<GraphicsHelperGraphicDeviceInfo> GraphicsDeviceInfo();
    static bool GraphicsColorSpaceIsLinear();
    static bool GraphicsColorSpaceIsGamma() { return !GraphicsColorSpaceIsLinear(); }
    static bool TextureCoordinateYIsFlipped();

    /// The hue is in degrees.
    static Color HSVToRGB(float hue, float saturation, float value);
    static void RGBToHSV(Color color, float& hue, float& saturation, float& value);
    /// 3, 4, 6 or 8 digits without a "#"; black for any other length. Throws for other characters.
    static Color HexToColor(std::string_view text);
    /// Rounds red, green and blue towards zero, to that many steps a unit.
    [[nodiscard]] static Color ColorCut(Color color, int decimals);
    static void ColorCut(Color* color, int decimals) { *color = ColorCut(*color, decimals); }
    static int ColorHash(Color color);
    /// A thousand colours that keep their key when stored in bytes and cut to tenths.
    static Color GetDistinctiveColor(int id);
    static Color GetDistinctiveColorHSV(int id, int count);
    static std::string PrintColorFloatString(Color color);
    /// "RGBA(0.150, 0.000, 0.000, 1.000)".
    static std::string ColorText(Color color);
    static void Array1DTo3D(int value, int width, int height, int& x, int& y, int& z);

    static void SetQualityLevel(int level);
    /// These log and announce the request; the screen itself stays as it is.
    static void SetResolution(int resolutionIndex);
    static void SetResolution(platform::Resolution resolution);
    static void SetResolution(int width, int height);
    static void SetResolution(platform::Resolution resolution, bool fullScreen);
    static void SetResolution(int width, int height, bool fullscreen);
    static void SetDeviceRotation(platform::ScreenOrientation orientation);
    static void SetDeviceAutoRotation(bool autoRotate);
    /// The current size is always among them.
    static std::vector<platform::Resolution> GetResolutions(bool sortAscending, bool ignoreHz);
    static std::string FormatResolution(platform::Resolution resolution,
                                        std::string_view delimiter);

    static bool CanChangeGraphicsResolution(bool /*inFullscreen*/) { return false; }
    static bool CanChangeGraphicsFullscreen() { return false; }
    static bool CanChangeGraphicsQuality();
    static bool CanChangeGraphicsDeviceOrientation() { return true; }
};

}
