#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace orvanta {

class FairMode;
class LocalisationLanguage;
class LocalisationManager;
class TrackingData;

/// Sets the user mode to "Fair" once the trade-fair mode has been on for a while, and to "Normal"
/// when it is switched off.
class FairModeChangeListener final : public platform::Component {
public:
    void Initialize(TrackingData* model);
    void Register();
    void Unregister();

    void Activated() override;
    void Removed() override { Unregister(); }

    static void Describe(platform::TypeBuilder<FairModeChangeListener>& type);

private:
    void HandleFairModeActivated();
    void HandleFairModeDeactivated();
    Routine WaitForStatusUpdate();

    Ref<FairMode> _fairMode;
    float _minutesToWait = 1;
    RoutineHandle waitForStatusUpdate;
    /// From the mode's switching on until the wait is over, which a switching off of this object
    /// cuts short and its switching on starts again.
    bool _waitDue = false;
    Ref<TrackingData> _model;
};

/// Keeps the user language equal to the name of the current language.
class LanguageChangeListener final : public platform::Component {
public:
    void Initialize(TrackingData* model, LocalisationManager& manager);
    void HandleLanguageChange(LocalisationLanguage* language);

    void Removed() override;

    static std::string NameOf(const LocalisationLanguage* language);

private:
    Ref<TrackingData> _model;
};

}
