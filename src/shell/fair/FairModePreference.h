/*
 * Declares the module that holds the idle time under its preference key, and the component that
 * keeps it in step with FairMode.
 */
#pragma once

#include "content_framework/preferences/DelayedPreferenceSetting.h"
#include "content_framework/preferences/PreferenceModule.h"
#include "platform/base/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace orvanta {

class FairMode;

/// The trade-fair idle time, in seconds.
class PreferenceModuleFairMode final : public PreferenceModule {
public:
    // Stored values are found by this string; under another one, loading falls back to
    // kDefaultIdleTime.
    static constexpr const char* IdleTimeKey = "FairModeIdleTime";
    static constexpr float kDefaultIdleTime = 60;

    float IdleTime() const { return _idleTime; }
    // Raises no event, so HandleIdleTimeChanged can call it without setting the mode again.
    void SetIdleTime(float value) { _idleTime = value; }

    void StorePreferences() override;
    /// Raises ValuesChanged even when nothing is stored.
    void LoadPreferences() override;

private:
    std::vector<std::string> Keys() const override { return {IdleTimeKey}; }

    float _idleTime = kDefaultIdleTime;
};

class PreferenceSettingFairmode final : public DelayedPreferenceSetting {
public:
    void Initialize() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<PreferenceSettingFairmode>& type);

private:
    void HandleModuleValuesChanged();
    void HandleIdleTimeChanged(float value);

    Ref<FairMode> _fairMode;
    // Null until Initialize creates it, which happens only when a fair mode is set.
    std::shared_ptr<PreferenceModuleFairMode> _module;
};

}
