#pragma once

#include "input_camera/input/InputRegistrations.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// Passes the input processor's registration reports on to wiring, from its first frame on.
class InputProcessorInterface final : public platform::Component {
public:
    void Register();
    void Unregister();

    /// Raise the record on the matching event. Scene files know the last four by the names of
    /// the event types.
    void HandlePointerRegistration(const PointerRegistration& record);
    void HandleKeyRegistration(const KeyRegistration& record);
    void HandleButtonRegistration(const ButtonRegistration& record);
    void HandleAxisRegistration(const AxisRegistration& record);
    void HandleAnyInputRegistration(const AnyInputRegistration& record);

    void FirstUpdate() override { Register(); }
    void Removed() override { Unregister(); }

    static void Describe(platform::TypeBuilder<InputProcessorInterface>& type);

private:
    PointerRegistrationArgumentEvent _pointerRegisttrationChanged;
    KeyRegistrationArgumentEvent _keyRegistrationChanged;
    ButtonRegistrationArgumentEvent _buttonRegistrationChanged;
    AxisRegistrationArgumentEvent _axisRegistrationChanged;
    AnyInputRegistrationArgumentEvent _anyRegistrationChanged;
};

}
