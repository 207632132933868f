#include "platform/render/Quality.h"

#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/services/Preferences.h"

#include <algorithm>

namespace orvanta::platform {

namespace {

// Without a GPU, a frame's time goes by the pixels shaded: a moving picture is drawn with a
// quarter of them or fewer, and sharpens over a few frames once it rests.
constexpr QualityLevel kLevels[] = {
    {.name = "Low",
     .antiAliasing = 0,
     .lodBias = 0.5f,
     .shadowMapSize = 1024,
     .renderScale = 0.75f,
     .movingRenderScale = 0.25f},
    {.name = "Medium",
     .antiAliasing = 4,
     .lodBias = 0.75f,
     .shadowMapSize = 1536,
     .movingRenderScale = 0.3f},
    {.name = "High",
     .antiAliasing = 4,
     .lodBias = 1,
     .shadowMapSize = 2048,
     .softShadows = true,
     .movingRenderScale = 0.35f},
};
constexpr int kHighest = std::size(kLevels) - 1;

struct QualityState {
    int level = std::clamp(Preferences::GetInt(Quality::kStoredLevelKey, kHighest), 0, kHighest);
    QualityLevel settings = kLevels[level];
};

}

std::span<const QualityLevel> Quality::Levels() {
    return kLevels;
}

int Quality::Level() {
    return RuntimeLocal<QualityState>().level;
}

void Quality::SetLevel(int level) {
    level = std::clamp(level, 0, kHighest);
    RuntimeLocal<QualityState>() = {level, kLevels[level]};
    try {
        Preferences::SetInt(kStoredLevelKey, level);
    } catch (const std::runtime_error& failure) {
        Log::Warning("The quality level could not be stored: {}", failure.what());
    }
}

QualityLevel& Quality::Settings() {
    return RuntimeLocal<QualityState>().settings;
}

}
