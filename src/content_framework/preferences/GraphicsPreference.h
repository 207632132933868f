#pragma once

#include "content_framework/preferences/PreferenceModule.h"
#include "content_framework/preferences/PreferenceSetting.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace orvanta {

/// Stands for the graphics settings that the platform stores by itself, so that a wipe of the
/// modules takes them too.
class PreferenceModuleGraphics final : public PreferenceModule {
public:
    void StorePreferences() override {}
    void LoadPreferences() override {}

private:
    std::vector<std::string> Keys() const override;
};

class PreferenceSettingGraphics final : public PreferenceSetting {
public:
    void Initialize() override { AcquireOnce(_module); }

private:
    std::shared_ptr<PreferenceModuleGraphics> _module;
};

/// A marker without behaviour, which older scene files carry.
class FullscreenNativeResolution final : public platform::Component {};

}
