#pragma once

#include "content_framework/preferences/PreferenceModule.h"
#include "platform/base/Ref.h"
#include "platform/base/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

namespace platform {
class Component;
}

/// Keeps the ID of a chosen item under one key, and writes it as soon as it changes.
class ChoicePreferenceModule : public PreferenceModule {
public:
    void StorePreferences() override;
    void LoadPreferences() override;

protected:
    explicit ChoicePreferenceModule(std::string_view key) : _key(key) {}

    std::vector<std::string> Keys() const override { return {_key}; }
    void Choose(const std::string& id);

    /// Each answers how many listeners are left.
    int AddListener(platform::Component* listener);
    int RemoveListener(platform::Component* listener);

    /// Absent until one has been loaded or chosen.
    OptionalText _id;

private:
    std::string _key;
    std::vector<Ref<platform::Component>> _listener;
};

}
