/*
 * Tells the house scene which chapter it was opened as. The current entry of the scene stack
 * decides: its type selects one of five events, and without a house entry the main chapter is
 * assumed and a standard entry is pushed. The second component reads the same stack for a 24-hour
 * entry and passes its time window to the clock. Both look at the stack just when they are called,
 * so the entry has to be there by then.
 */
#include "energy/day/HouseConfiguration.h"

#include "energy/day/TimeOfDay.h"
#include "platform/reflect/TypeBuilder.h"
#include "shell/navigation/SceneStack.h"
#include "shell/navigation/SceneStackInterface.h"

namespace orvanta {

void HouseConfiguration::CheckConfiguration() {
    SceneStack* stack = SceneStack::Instance();
    if (!stack) {
        return;
    }
    // The cast gives null both for a null pointer and for an entry of another kind, so the two
    // cases are treated alike.
    const auto* entry = dynamic_cast<const SceneDataHouse*>(stack->CurrentSceneData());
    const SceneDataHouseType type = entry ? entry->Type : SceneDataHouseType::Main;
    // The entry is pushed before the event goes out, so that listeners already find it on the
    // stack.
    if (!entry) {
        SceneStackInitialize(type);
    }
    // Each case returns, so one event goes out per call. A new chapter type needs a case here and
    // in SceneStackInitialize; without one, no event is raised.
    switch (type) {
        case SceneDataHouseType::Main:
            return _sceneMainLoaded.Raise();
        case SceneDataHouseType::TwentyFourHour:
            return _scene24hLoaded.Raise();
        case SceneDataHouseType::TwentyFourHourSub1:
            return _scene24Sub1Loaded.Raise();
        case SceneDataHouseType::TwentyFourHourSub2:
            return _scene24Sub2Loaded.Raise();
        case SceneDataHouseType::Basement:
            return _sceneBasementLoaded.Raise();
    }
}

std::shared_ptr<SceneDataHouse> HouseConfiguration::SceneStackInitialize(SceneDataHouseType type) {
    std::shared_ptr<SceneDataHouse> entry;
    switch (type) {
        case SceneDataHouseType::Main:
            entry = SceneStackInterface::GetSceneDataOverview();
            break;
        case SceneDataHouseType::TwentyFourHour:
            entry = SceneStackInterface::GetSceneData24h();
            break;
        case SceneDataHouseType::TwentyFourHourSub1:
            entry = SceneStackInterface::GetSceneData24hSub1();
            break;
        case SceneDataHouseType::TwentyFourHourSub2:
            entry = SceneStackInterface::GetSceneData24hSub2();
            break;
        case SceneDataHouseType::Basement:
            entry = SceneStackInterface::GetSceneDataBasement();
            break;
    }
    // The entry is null for a type without a case, and is then not pushed. Without a stack it is
    // still answered to the caller.
    if (SceneStack* stack = SceneStack::Instance(); stack && entry) {
        stack->PushDebug(entry);
    }
    return entry;
}

void HouseConfiguration::Describe(platform::TypeBuilder<HouseConfiguration>& type) {
    type.Field("_sceneMainLoaded", &HouseConfiguration::_sceneMainLoaded)
        .Field("_scene24hLoaded", &HouseConfiguration::_scene24hLoaded)
        .Field("_sceneBasementLoaded", &HouseConfiguration::_sceneBasementLoaded)
        .Field("_scene24Sub1Loaded", &HouseConfiguration::_scene24Sub1Loaded)
        .Field("_scene24Sub2Loaded", &HouseConfiguration::_scene24Sub2Loaded)
        .Handler("CheckConfiguration", &HouseConfiguration::CheckConfiguration);
}

void Chapter24hSequence::CheckConfiguration() {
    const SceneStack* stack = SceneStack::Instance();
    const auto* entry =
        stack ? dynamic_cast<const SceneData24h*>(stack->CurrentSceneData()) : nullptr;
    if (entry && _timeOfDay) {
        // Each setter applies its limit to the clock at once, so the clock may move and raise its
        // event before the second limit is set.
        _timeOfDay->SetTimeMin(entry->TimeFrom);
        _timeOfDay->SetTimeMax(entry->TimeTo);
    }
}

void Chapter24hSequence::Describe(platform::TypeBuilder<Chapter24hSequence>& type) {
    type.Field("_timeOfDay", &Chapter24hSequence::_timeOfDay)
        .Handler("CheckConfiguration", &Chapter24hSequence::CheckConfiguration);
}

}
