#pragma once

#include "platform/scene/Component.h"
#include "platform/services/DateTime.h"

#include <optional>

namespace orvanta {

/// Asks the user to rate the app: at a change of chapter, once more whole minutes than the interval
/// have passed since it last asked.
class MainResources final : public platform::Component {
public:
    /// Takes the interval and the store link from the content.
    void Initialize();
    bool DialogOpen() const;

    /// These two restore stored values, and raise nothing.
    void SetRatingActive(bool active) { _ratingActive = active; }
    void SetTime(platform::DateTime time) { _lastDateTime = time; }

    void HandleSceneChanged();
    void HandleRatingNowClicked();
    void HandleRatingLaterClicked();
    void HandleRatingNeverClicked();

    Event<bool>& RatingActiveStateChanged() { return _ratingActiveStateChanged; }
    Event<platform::DateTime>& RatingTimeValueChanged() { return _ratingTimeValueChanged; }
    Event<>& DialogOpened() { return _dialogOpened; }

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<MainResources>& type);

private:
    void StopAsking();
    /// Now, from the first time it is asked on.
    platform::DateTime LastDateTime();
    void SetLastDateTime(platform::DateTime time);
    void OpenDialogue(bool open);

    Ref<platform::SceneObject> _ratingDialogue;
    std::optional<bool> _ratingActive;
    int _ratingIntervall = 15;
    std::optional<platform::DateTime> _lastDateTime;
    OptionalText _idStoreLink;
    Event<bool> _ratingActiveStateChanged;
    Event<platform::DateTime> _ratingTimeValueChanged;
    Event<> _dialogOpened;
};

}
