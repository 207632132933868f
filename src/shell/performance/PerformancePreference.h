#pragma once

#include "content_framework/preferences/PreferenceModule.h"
#include "content_framework/preferences/PreferenceSetting.h"
#include "platform/base/Ref.h"
#include "platform/scene/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace orvanta {

/// The performance settings as stored. Changes are written two seconds after the last of them.
class PreferenceModulePerformance final : public PreferenceModule {
public:
    float LODScale() const { return _lodScale; }
    float GrassDensity() const { return _grassDensity; }
    bool AO() const { return _ao; }

    void RegisterPerformanceSettingChanged();
    void UnregisterPerformanceSettingsChanged();
    void HandleLODScaleChanged(float value);
    void HandleGrassDensityChanged(float value);
    void HandleAOChanged(bool value);
    void StoreDelayed();

    void StorePreferences() override;
    /// Also applies the values, or the defaults for those that are missing.
    void LoadPreferences() override;

private:
    std::vector<std::string> Keys() const override;
    static Routine StoreLater(Ref<PreferenceModulePerformance> module);

    float _lodScale = 0;
    float _grassDensity = 0;
    bool _ao = false;
    /// While the loaded values are being applied, their echoes are no changes to store.
    bool _applying = false;
    RoutineHandle _storing;
};

class PreferenceSettingPerformance final : public PreferenceSetting {
public:
    void Initialize() override;

private:
    std::shared_ptr<PreferenceModulePerformance> _module;
};

}
