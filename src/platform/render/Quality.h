#pragma once

#include <span>
#include <string_view>

namespace orvanta::platform {

struct QualityLevel {
    std::string_view name;
    /// Samples a pixel; 0 is off.
    int antiAliasing = 0;
    /// Above 1, detailed levels are kept further away.
    float lodBias = 1;
    int shadowMapSize = 1024;
    bool softShadows = false;
    /// Recorded only: every light that reaches an object is computed per pixel.
    int pixelLightCount = 4;
    /// The side of the image that a camera with dynamic resolution draws its scene into, as a
    /// share of its pixels, at rest and while it moves. The image is brought up to full size.
    float renderScale = 1;
    float movingRenderScale = 1;
};

/// The quality levels and the settings in force. The highest level is the default.
class Quality {
public:
    /// The preference under which the chosen level outlasts the process.
    static constexpr const char* kStoredLevelKey = "GraphicsQualityLevel";

    static std::span<const QualityLevel> Levels();
    static int Level();
    /// Limited to the levels there are. Brings all of the level's settings with it.
    static void SetLevel(int level);

    /// The settings in force, which may be changed one by one.
    static QualityLevel& Settings();
};

}
