#pragma once

#include "content_framework/preferences/PreferenceManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Component.h"

#include <memory>

namespace orvanta {

/// Makes a preference module exist and ties it to the live object whose values it keeps. It is
/// inert until scene wiring calls Initialize.
class PreferenceSetting : public platform::Component {
public:
    virtual void Initialize() = 0;

    static void Describe(platform::TypeBuilder<PreferenceSetting>& type);

protected:
    /// The manager's one module of this class, which is made and added when there is none yet.
    /// Null without a manager.
    template <class T>
    std::shared_ptr<T> AddModuleSingle(bool& isNew) {
        isNew = false;
        PreferenceManager* manager = PreferenceManager::Instance();
        if (!manager) {
            return nullptr;
        }
        auto modules = manager->GetModules<T>();
        isNew = modules.empty();
        if (isNew) {
            manager->AddModule(modules.emplace_back(std::make_shared<T>()));
        }
        if (modules.size() > 1) {
            Log::Warning("[PreferenceSetting.AddModuleSingle] More than 1 module of type {}",
                         modules.front()->ClassName());
        }
        return modules.front();
    }

    template <class T>
    std::shared_ptr<T> AddModuleSingle() {
        bool isNew = false;
        return AddModuleSingle<T>(isNew);
    }

    /// Fetches the shared module on the first call, and answers whether it did. Without a manager
    /// the setting removes itself.
    template <class T>
    bool AcquireOnce(std::shared_ptr<T>& module) {
        if (module) {
            return false;
        }
        module = AddModuleSingle<T>();
        if (!module) {
            RemoveSelf();
        }
        return module != nullptr;
    }

    void RemoveSelf();
};

}
