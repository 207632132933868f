#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// The moment at which a component acts by itself.
enum class RegistrationType { None, OnCreate, OnFirstUpdate, OnActivate };

/// A component that does one thing by itself, at the moment that its scene names.
class SelfRegistering : public platform::Component {
public:
    void Created() override { ActAt(RegistrationType::OnCreate); }
    void Activated() override { ActAt(RegistrationType::OnActivate); }
    void FirstUpdate() override { ActAt(RegistrationType::OnFirstUpdate); }

    static void Describe(platform::TypeBuilder<SelfRegistering>& type);

protected:
    virtual void Act() = 0;

private:
    void ActAt(RegistrationType moment);

    RegistrationType _registrationType = RegistrationType::None;
};

}
