/*
 * Gathers the parameters of each kind of event from its model and keeps them current. Construction
 * subscribes to the model, then reads the values one by one through Follow. Afterwards an
 * announced key makes the matching reader run again, so GetEventData can return the stored values
 * without asking the model. The readers hold a reference to the model and need it alive.
 */
#include "shell/tracking/EventData.h"

#include "platform/services/Strings.h"
#include "shell/tracking/SendModels.h"
#include "shell/tracking/TrackingData.h"
#include "shell/tracking/TrackingParameters.h"

namespace orvanta {

using Keys = TrackingParameters;

// Text comes back as it is and a number in decimal, so 5 gives "5".
std::string ParameterText(const std::variant<std::string, int>& value) {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

EventDataBase::EventDataBase(Event<platform::Object*, std::string>& modelChanged) {
    modelChanged.Add(this, &EventDataBase::HandlePropertyChanged);
}

std::string EventDataBase::ToString() const {
    std::vector<std::string> entries;
    for (const auto& [key, value] : _parameters) {
        entries.push_back(key + "=" + ParameterText(value));
    }
    return platform::Strings::Join(entries, ";");
}

void EventDataBase::HandlePropertyChanged(platform::Object*, const std::string& name) {
    // Follow fills both lists together, so reader i belongs to parameter i. A name that matches no
    // parameter changes nothing.
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].first == name) {
            _parameters[i].second = _readers[i]();
        }
    }
}

AppEventData::AppEventData(ITrackingData& model) : EventDataBase(model.PropertyChanged()) {
    Follow(Keys::AppRelease, model, &ITrackingData::AppRelease);
    Follow(Keys::AppDevice, model, &ITrackingData::AppDevice);
    Follow(Keys::AppLastSuccessfulUpdate, model, &ITrackingData::AppLastSuccessfulUpdate);
    Follow(Keys::AppVersion, model, &ITrackingData::AppVersion);
}

// The base constructor has run by now, so the four app parameters come before the three user ones.
UserEventData::UserEventData(ITrackingData& model) : AppEventData(model) {
    Follow(Keys::UserBranding, model, &ITrackingData::UserBranding);
    Follow(Keys::UserLanguage, model, &ITrackingData::UserLanguage);
    Follow(Keys::UserMode, model, &ITrackingData::UserMode);
}

PageViewEventData::PageViewEventData(PageViewModel& model)
    : EventDataBase(model.PropertyChanged()) {
    Follow(Keys::Title, model, &PageViewModel::Title);
    Follow(Keys::Location, model, &PageViewModel::Location);
    Follow(Keys::Page, model, &PageViewModel::Page);
}

ButtonClickEventData::ButtonClickEventData(ButtonClickModel& model)
    : EventDataBase(model.PropertyChanged()) {
    Follow(Keys::Category, model, &ButtonClickModel::Category);
    Follow(Keys::Action, model, &ButtonClickModel::Action);
    Follow(Keys::Label, model, &ButtonClickModel::Label);
    Follow(Keys::Value, model, &ButtonClickModel::Value);
}

}
