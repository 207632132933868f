#pragma once

#include "platform/scene/Component.h"
#include "shell/start/OptionModule.h"

#include <optional>
#include <vector>

namespace orvanta {

/// A step with the steps that it waits for.
class OptionModuleFlow {
public:
    using Steps = std::vector<Ref<orvanta::OptionModule>>;

    orvanta::OptionModule* OptionModule() const { return _optionModule; }
    const Steps& OptionModuleActivationRequirements() const {
        return _optionModuleActivationRequirements;
    }

    /// The entry listens to its requirements in the owner's name, until Destroy.
    void Register(platform::Object* owner) const;
    void Destroy(const platform::Object* owner) const;
    void Initialize() const;
    void HandleOptionDone() const;

    static void Describe(platform::TypeBuilder<OptionModuleFlow>& type);

private:
    Ref<orvanta::OptionModule> _optionModule;
    Steps _optionModuleActivationRequirements;
};

/// Runs the steps of the start screen, beginning with those that wait for nothing.
class StartScreenFlow final : public platform::Component {
public:
    using Entries = std::vector<std::optional<OptionModuleFlow>>;

    bool InitializeOnStart() const { return _initializeOnStart; }
    void SetInitializeOnStart(bool value) { _initializeOnStart = value; }
    const Entries& Flow() const { return _flow; }
    void SetFlow(const Entries& value) { _flow = value; }

    void Initialize();

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<StartScreenFlow>& type);

private:
    bool _initializeOnStart = true;
    Entries _flow;
};

}
