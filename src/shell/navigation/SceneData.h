#pragma once

#include "platform/base/Object.h"
#include "resources/EProductType.h"

#include <string>

namespace orvanta {

/// One entry of the scene stack: a chapter, and what its scene needs to know to show it.
struct SceneData : platform::Object {
    std::string SceneName;
    bool HasBackButton = false;
    /// The text ID of the menu bar's header.
    std::string UIHeader;
};

struct SceneDataStart final : SceneData {
    bool RequestResourceReload = false;
    bool RequestAdditionalScenes = false;
};

enum class SceneDataHouseType {
    Main,
    TwentyFourHour,
    TwentyFourHourSub1,
    TwentyFourHourSub2,
    Basement
};

struct SceneDataHouse : SceneData {
    SceneDataHouseType Type = SceneDataHouseType::Main;
};

struct SceneData24h final : SceneDataHouse {
    /// Minutes of the day.
    int TimeFrom = 0;
    int TimeTo = 0;
};

struct SceneDataProduct final : SceneData {
    EProductType ProductType = EProductType::None;
};

}
