#pragma once

#include "content_framework/preferences/PreferenceSetting.h"
#include "platform/scene/Routine.h"

#include <memory>

namespace orvanta {

class PreferenceModule;

/// A setting with a module of its own, which it writes a moment after the last change.
class DelayedPreferenceSetting : public PreferenceSetting {
public:
    void StoreDelayed(float delay);

    /// A change still waiting is written when the object is switched off, which ends the wait.
    void Deactivated() override;
    void Removed() override { ReleaseModule(); }

    static void Describe(platform::TypeBuilder<DelayedPreferenceSetting>& type);

protected:
    /// Takes the place of an earlier module.
    void AdoptModule(std::shared_ptr<PreferenceModule> module);
    /// Writes a change that is still waiting, and takes the module out of the manager.
    void ReleaseModule();

    float _storeDelaySeconds = 1;

private:
    Routine StoreAfter(float delay);
    void StorePending();

    std::shared_ptr<PreferenceModule> _ownModule;
    RoutineHandle _storing;
    bool _storePending = false;
};

}
