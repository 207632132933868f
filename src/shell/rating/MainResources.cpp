#include "shell/rating/MainResources.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Strings.h"
#include "platform/services/WallClock.h"
#include "resources/objects/RORating.h"
#include "resources/registry/ResourceObjectHelper.h"
#include "shell/FetchResource.h"
#include "shell/navigation/Openers.h"
#include "shell/navigation/SceneData.h"
#include "shell/navigation/SceneStack.h"
#include "shell/navigation/SceneStackInterface.h"

#include <utility>

namespace orvanta {

void MainResources::Initialize() {
    if (const auto rating =
            FetchResource<RORating>(ResourceObjectHelper::GetResourceDefinitionRating())) {
        _ratingIntervall = rating->IntervallInMin();
        _idStoreLink = rating->PlayStoreLink();
    }
}

bool MainResources::DialogOpen() const {
    return _ratingDialogue && _ratingDialogue->Active();
}

void MainResources::HandleSceneChanged() {
    const bool starting =
        dynamic_cast<SceneDataStart*>(SceneStackInterface::GetCurrentSceneData()) ||
        platform::Scenes::Current().BuildIndex() == 0;
    if (!_ratingActive.value_or(true) || starting) {
        return;
    }
    const platform::DateTime now = platform::WallClock::Now();
    const auto minutes =
        std::chrono::duration_cast<std::chrono::minutes>(now - LastDateTime()).count();
    Log::Info("[MainResources.HandleSceneChanged] timeSpan: {} _ratingIntervall: {}", minutes,
              _ratingIntervall);
    if (_ratingIntervall < minutes) {
        SetLastDateTime(now);
        OpenDialogue(true);
    }
}

void MainResources::HandleRatingNowClicked() {
    StopAsking();
    if (platform::Strings::NullOrEmpty(_idStoreLink)) {
        Log::Warning("[MainResources.HandleRatingNowClicked] StoreLink missing!");
    } else {
        OpenURLHelper::OpenURLLocalisedID(_idStoreLink);
    }
    OpenDialogue(false);
}

void MainResources::HandleRatingLaterClicked() {
    SetLastDateTime(platform::WallClock::Now());
    OpenDialogue(false);
}

void MainResources::HandleRatingNeverClicked() {
    StopAsking();
    OpenDialogue(false);
}

void MainResources::FirstUpdate() {
    OpenDialogue(false);
    if (auto* stack = SceneStack::Instance()) {
        stack->SceneLoaded().Add(this, &MainResources::HandleSceneChanged);
    }
    Initialize();
}

void MainResources::Removed() {
    if (auto* stack = SceneStack::InstanceQuery()) {
        stack->SceneLoaded().RemoveAll(this);
    }
}

void MainResources::StopAsking() {
    if (std::exchange(_ratingActive, false) != false) {
        _ratingActiveStateChanged.Raise(false);
    }
}

platform::DateTime MainResources::LastDateTime() {
    if (!_lastDateTime) {
        _lastDateTime = platform::WallClock::Now();
    }
    return *_lastDateTime;
}

void MainResources::SetLastDateTime(platform::DateTime time) {
    if (std::exchange(_lastDateTime, time) != time) {
        _ratingTimeValueChanged.Raise(time);
    }
}

void MainResources::OpenDialogue(bool open) {
    if (!_ratingDialogue) {
        return;
    }
    _ratingDialogue->SetActive(open);
    if (open) {
        _dialogOpened.Raise();
    }
}

void MainResources::Describe(platform::TypeBuilder<MainResources>& type) {
    type.Field("_ratingDialogue", &MainResources::_ratingDialogue)
        .Field("_ratingIntervall", &MainResources::_ratingIntervall)
        .Property("DialogOpen", &MainResources::DialogOpen)
        .Handler("Initialize", &MainResources::Initialize)
        .Handler("HandleSceneChanged", &MainResources::HandleSceneChanged)
        .Handler("HandleRatingNowClicked", &MainResources::HandleRatingNowClicked)
        .Handler("HandleRatingLaterClicked", &MainResources::HandleRatingLaterClicked)
        .Handler("HandleRatingNeverClicked", &MainResources::HandleRatingNeverClicked);
}

}
