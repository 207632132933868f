#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace orvanta {

class TimeOfDay;
struct SceneDataHouse;
enum class SceneDataHouseType;

/// Raises the event of the chapter that the house scene has been opened as.
class HouseConfiguration final : public platform::Component {
public:
    /// Without a house entry on top of the scene stack, the overview is recorded there and used.
    void CheckConfiguration();

    static void Describe(platform::TypeBuilder<HouseConfiguration>& type);

private:
    /// Records the standard entry of that chapter on the scene stack, and answers it.
    static std::shared_ptr<SceneDataHouse> SceneStackInitialize(SceneDataHouseType type);

    Event<> _sceneMainLoaded;
    Event<> _scene24hLoaded;
    Event<> _sceneBasementLoaded;
    Event<> _scene24Sub1Loaded;
    Event<> _scene24Sub2Loaded;
};

/// Gives the clock the time window of the chapter, if it has one.
class Chapter24hSequence final : public platform::Component {
public:
    void CheckConfiguration();

    static void Describe(platform::TypeBuilder<Chapter24hSequence>& type);

private:
    Ref<TimeOfDay> _timeOfDay;
};

}
