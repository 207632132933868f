#pragma once

#include "input_camera/input/InputRegistrations.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// Passes the input processor's registration reports on to wiring, from its first frame on.
class InputProcessorInterface final : public platform::Component {
public:
    void Register();
    void Unregister();

    void FirstUpdate() override { Register(); }
    void Removed() override { Unregister(); }

    static void Describe(platform::TypeBuilder<InputProcessorInterface>& type);

private:
    template <class Record>
    void Relay(Event<Record>& from, Event<Record>& to) {
        from.Add(this, [&to](const Record& record) { to.Raise(record); });
    }

    PointerRegistrationArgumentEvent _pointerRegisttrationChanged;
    KeyRegistrationArgumentEvent _keyRegistrationChanged;
    ButtonRegistrationArgumentEvent _buttonRegistrationChanged;
    AxisRegistrationArgumentEvent _axisRegistrationChanged;
    AnyInputRegistrationArgumentEvent _anyRegistrationChanged;
};

}
