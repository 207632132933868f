/*
 * Stores what is known of the app and its user, and announces each value under its parameter key.
 * Events read it through ITrackingData, while the listeners and TrackingManager write through the
 * setters of TrackingData. The key passed to SetProperty ties the two sides together: event data
 * finds the parameter to read again by that name. A setter with a different key would leave its
 * parameter at the old value.
 */
#pragma once

#include "content_framework/model/BindableModel.h"
#include "platform/scene/Component.h"
#include "shell/tracking/TrackingParameters.h"

#include <string>

namespace orvanta {

using BindableBase = Bindable<platform::Object>;
using BindableBaseBehaviour = Bindable<platform::Component>;

/// What events may read of the tracking model.
class ITrackingData {
public:
    // Carries the name of the changed value; a subscriber reads the value itself through the
    // getters.
    virtual Event<platform::Object*, std::string>& PropertyChanged() = 0;
    virtual const std::string& AppRelease() const = 0;
    virtual const std::string& AppDevice() const = 0;
    virtual const std::string& AppLastSuccessfulUpdate() const = 0;
    virtual const std::string& AppVersion() const = 0;
    virtual const std::string& ContentVersion() const = 0;
    virtual const std::string& UserBranding() const = 0;
    virtual const std::string& UserLanguage() const = 0;
    virtual const std::string& UserMode() const = 0;
    virtual const OptionalText& PageName() const = 0;

protected:
    // Protected and not virtual: the interface only lends access, and nobody can delete the model
    // through it.
    ~ITrackingData() = default;
};

/// What is known of the app and its user. A value that nothing has set reads as its own key.
class TrackingData final : public BindableBaseBehaviour, public ITrackingData {
public:
    // Both bases have a member of this name. Forwarding makes subscribers of the interface and of
    // the component share one event, and the qualified name keeps the call from running into
    // itself.
    Event<platform::Object*, std::string>& PropertyChanged() override {
        return Bindable::PropertyChanged();
    }

    const std::string& AppRelease() const override { return _appRelease; }
    const std::string& AppDevice() const override { return _appDevice; }
    const std::string& AppLastSuccessfulUpdate() const override { return _appLastSuccessfulUpdate; }
    const std::string& AppVersion() const override { return _appVersion; }
    const std::string& ContentVersion() const override { return _contentVersion; }
    const std::string& UserBranding() const override { return _userBranding; }
    const std::string& UserLanguage() const override { return _userLanguage; }
    const std::string& UserMode() const override { return _userMode; }
    const OptionalText& PageName() const override { return _pageName; }

    void SetAppRelease(const std::string& value) {
        SetProperty(_appRelease, value, Keys::AppRelease);
    }
    void SetAppDevice(const std::string& value) { SetProperty(_appDevice, value, Keys::AppDevice); }
    void SetAppLastSuccessfulUpdate(const std::string& value) {
        SetProperty(_appLastSuccessfulUpdate, value, Keys::AppLastSuccessfulUpdate);
    }
    void SetAppVersion(const std::string& value) {
        SetProperty(_appVersion, value, Keys::AppVersion);
    }
    // A missing version is stored as "0", so readers get a plain text and need no case for
    // absence.
    void SetContentVersion(const OptionalText& value) {
        SetProperty(_contentVersion, value.value_or("0"), Keys::ContentVersion);
    }
    void SetUserBranding(const std::string& value) {
        SetProperty(_userBranding, value, Keys::UserBranding);
    }
    void SetUserLanguage(const std::string& value) {
        SetProperty(_userLanguage, value, Keys::UserLanguage);
    }
    void SetUserMode(const std::string& value) { SetProperty(_userMode, value, Keys::UserMode); }
    // Announced as a page change and not under a parameter key, unlike the other setters.
    void SetPageName(const OptionalText& value) {
        SetProperty(_pageName, value, CustomEventNames::PageChanged);
    }

private:
    using Keys = TrackingParameters;

    // Starting with the key keeps a parameter from being empty: an event sent before SetAppRelease
    // carries the release key as its value. TrackingManager::Initialize sets language, device, app
    // version and content version, so the others keep their key until someone else sets them.
    std::string _appRelease = Keys::AppRelease;
    std::string _appDevice = Keys::AppDevice;
    std::string _appLastSuccessfulUpdate = Keys::AppLastSuccessfulUpdate;
    std::string _appVersion = Keys::AppVersion;
    std::string _contentVersion = Keys::ContentVersion;
    std::string _userBranding = Keys::UserBranding;
    std::string _userLanguage = Keys::UserLanguage;
    std::string _userMode = Keys::UserMode;
    OptionalText _pageName;
};

}
