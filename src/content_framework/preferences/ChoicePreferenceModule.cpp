/*
 * Stores and loads one chosen ID, and keeps a list of listeners free of duplicates and empty
 * entries.
 */
#include "content_framework/preferences/ChoicePreferenceModule.h"

#include "content_framework/preferences/PreferenceHelper.h"
#include "platform/scene/Component.h"
#include "platform/services/Strings.h"

namespace orvanta {

void ChoicePreferenceModule::StorePreferences() {
    // An absent or empty ID is not written, so the stored value stays.
    if (CanStore() && !platform::Strings::NullOrEmpty(_id)) {
        PreferenceHelper::PutString(_key, *_id);
    }
}

void ChoicePreferenceModule::LoadPreferences() {
    // A missing value leaves _id as it was and raises no change.
    if (std::string stored; CanLoad() && PreferenceHelper::FetchString(_key, stored)) {
        _id = stored;
        OnValuesChanged();
    }
}

void ChoicePreferenceModule::Choose(const std::string& id) {
    _id = id;
    StorePreferences();
}

int ChoicePreferenceModule::AddListener(platform::Component* listener) {
    // Removed first, so that a listener added twice is listed once: a sole listener gets 1 both
    // times.
    const int others = RemoveListener(listener);
    _listener.emplace_back(listener);
    return others + 1;
}

int ChoicePreferenceModule::RemoveListener(platform::Component* listener) {
    std::erase_if(_listener,
                  [&](platform::Component* listed) { return !listed || listed == listener; });
    return static_cast<int>(_listener.size());
}

}
