/*
 * Feeds two facts about the user into the tracking model: whether the fair mode is on, and which
 * language is set. The fair mode counts only after a wait, which runs as a routine and is tracked
 * by a flag and a handle. The language is copied at once and again at each change. Both need
 * Initialize first, since without a model their handlers write nothing.
 */
#include "shell/tracking/ModelListeners.h"

#include "content_framework/localisation/LocalisationLanguage.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "shell/fair/FairMode.h"
#include "shell/tracking/TrackingData.h"
#include "shell/tracking/TrackingParameters.h"

namespace orvanta {

void FairModeChangeListener::Initialize(TrackingData* model) {
    _model = model;
    Register();
}

void FairModeChangeListener::Register() {
    if (_fairMode) {
        _fairMode->FairModeActivated().AddOnce(this,
                                               &FairModeChangeListener::HandleFairModeActivated);
        _fairMode->FairModeDeactivatated().AddOnce(
            this, &FairModeChangeListener::HandleFairModeDeactivated);
    }
}

void FairModeChangeListener::Unregister() {
    if (_fairMode) {
        _fairMode->FairModeActivated().RemoveAll(this);
        _fairMode->FairModeDeactivatated().RemoveAll(this);
    }
}

// Takes up a wait that is still due, from its beginning: with the default of 1 minute it again
// lasts the full 60 seconds.
void FairModeChangeListener::Activated() {
    if (_waitDue && !waitForStatusUpdate) {
        waitForStatusUpdate = StartRoutine(WaitForStatusUpdate());
    }
}

void FairModeChangeListener::HandleFairModeActivated() {
    _waitDue = true;
    // On an inactive object only the flag is set, and Activated starts the wait later. A wait
    // already running is not doubled.
    if (!waitForStatusUpdate && Owner().IsActiveInHierarchy()) {
        waitForStatusUpdate = StartRoutine(WaitForStatusUpdate());
    }
}

void FairModeChangeListener::HandleFairModeDeactivated() {
    _waitDue = false;
    // Stopped before the mode is set, so that a pending wait cannot put "Fair" over "Normal"
    // afterwards.
    waitForStatusUpdate.Stop();
    if (_model) {
        _model->SetUserMode(TrackingParameters::UserMode_Normal);
    }
}

Routine FairModeChangeListener::WaitForStatusUpdate() {
    constexpr float kSecondsPerMinute = 60;
    co_await Seconds(_minutesToWait * kSecondsPerMinute);
    // Cleared once the time is up; otherwise the next activation of the object would start another
    // wait.
    _waitDue = false;
    if (_model) {
        _model->SetUserMode(TrackingParameters::UserMode_Fair);
    }
}

void LanguageChangeListener::Initialize(TrackingData* model, LocalisationManager& manager) {
    _model = model;
    // The present language is taken over by hand, as the subscription below only reports later
    // changes.
    HandleLanguageChange(manager.Language());
    manager.LanguageChanged().AddOnce(this, &LanguageChangeListener::HandleLanguageChange);
}

void LanguageChangeListener::HandleLanguageChange(LocalisationLanguage* language) {
    if (_model) {
        _model->SetUserLanguage(NameOf(language));
    }
}

void LanguageChangeListener::Removed() {
    if (auto* manager = LocalisationManager::InstanceQuery()) {
        manager->LanguageChanged().RemoveAll(this);
    }
}

// Static, so that TrackingManager can name the first language without a listener. Null gives
// "Unknown ISO".
std::string LanguageChangeListener::NameOf(const LocalisationLanguage* language) {
    return language ? language->Name() : "Unknown ISO";
}

void FairModeChangeListener::Describe(platform::TypeBuilder<FairModeChangeListener>& type) {
    type.Field("_fairMode", &FairModeChangeListener::_fairMode)
        .Field("_minutesToWait", &FairModeChangeListener::_minutesToWait)
        .Handler("Register", &FairModeChangeListener::Register)
        .Handler("Unregister", &FairModeChangeListener::Unregister);
}

}
