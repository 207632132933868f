#pragma once

#include "core/graphics/MaterialAccess.h"
#include "energy/day/ConsumerState.h"

namespace orvanta {

namespace platform {
class Light;
}

/// Shows whether a consumer is on. It can be wired to any of the consumer's three events.
class ConsumerView : public platform::Component {
public:
    void HandleConsumerStateChanged(ConsumerState::State state, int) {
        Show(state == ConsumerState::State::On);
    }
    void HandleCosumerStateOn(int) { Show(true); }
    void HandleConsumerStateOff(int) { Show(false); }

    static void Describe(platform::TypeBuilder<ConsumerView>& type);

private:
    virtual void Show(bool on) = 0;
};

class ConsumerLight final : public ConsumerView {
public:
    void SetLight(bool on);

    static void Describe(platform::TypeBuilder<ConsumerLight>& type);

private:
    void Show(bool on) override { SetLight(on); }

    Ref<platform::Light> _light;
};

class ConsumerSwitchMaterial final : public ConsumerView {
public:
    void SetMaterial(platform::Material* material) { _materialAccess.SetMaterial(material); }

    static void Describe(platform::TypeBuilder<ConsumerSwitchMaterial>& type);

private:
    void Show(bool on) override;

    /// Taken from the slot on first use unless it is given.
    Shared<platform::Material> _materialOriginal;
    Shared<platform::Material> _materialSwitch;
    MaterialAccess _materialAccess;
};

}
