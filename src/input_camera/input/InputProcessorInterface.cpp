/*
 * Relays the input hub's five kinds of registration report to this component's own events, where
 * scene wiring can listen. Register hooks one handler to each hub event, each handler raises the
 * record unchanged on its matching event, and Unregister takes the hooks off again. Register does
 * not ask for what was registered earlier, so a listener hears of changes from then on.
 */
#include "input_camera/input/InputProcessorInterface.h"

#include "input_camera/input/InputProcessor.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

using Self = InputProcessorInterface;

void InputProcessorInterface::Register() {
    if (InputProcessor* input = InputProcessor::Instance()) {
        // Keeps a second call, say from wiring after FirstUpdate has already registered, from
        // stacking another set of handlers on the hub's events.
        Unregister();
        input->PointerRegistrationChanged().Add(this, &Self::HandlePointerRegistration);
        input->KeyRegistrationChanged().Add(this, &Self::HandleKeyRegistration);
        input->ButtonRegistrationChanged().Add(this, &Self::HandleButtonRegistration);
        input->AxisRegistrationChanged().Add(this, &Self::HandleAxisRegistration);
        input->AnyRegistrationChanged().Add(this, &Self::HandleAnyInputRegistration);
    }
}

// Must work with nothing hooked up, as Register begins with it. Without a processor there is
// nothing to leave, and it does nothing.
void InputProcessorInterface::Unregister() {
    if (InputProcessor* input = InputProcessor::InstanceQuery()) {
        platform::StopListening(this, input->PointerRegistrationChanged(),
                                input->KeyRegistrationChanged(), input->ButtonRegistrationChanged(),
                                input->AxisRegistrationChanged(), input->AnyRegistrationChanged());
    }
}

void InputProcessorInterface::HandlePointerRegistration(const PointerRegistration& record) {
    _pointerRegisttrationChanged.Raise(record);
}

void InputProcessorInterface::HandleKeyRegistration(const KeyRegistration& record) {
    _keyRegistrationChanged.Raise(record);
}

void InputProcessorInterface::HandleButtonRegistration(const ButtonRegistration& record) {
    _buttonRegistrationChanged.Raise(record);
}

void InputProcessorInterface::HandleAxisRegistration(const AxisRegistration& record) {
    _axisRegistrationChanged.Raise(record);
}

void InputProcessorInterface::HandleAnyInputRegistration(const AnyInputRegistration& record) {
    _anyRegistrationChanged.Raise(record);
}

void InputProcessorInterface::Describe(platform::TypeBuilder<InputProcessorInterface>& type) {
    // Scene files refer to these strings, so they have to stay as they are when a member is
    // renamed. KeyRegistrationArgumentEvent, for one, leads to HandleKeyRegistration.
    type.Field("_pointerRegisttrationChanged", &Self::_pointerRegisttrationChanged)
        .Field("_keyRegistrationChanged", &Self::_keyRegistrationChanged)
        .Field("_buttonRegistrationChanged", &Self::_buttonRegistrationChanged)
        .Field("_axisRegistrationChanged", &Self::_axisRegistrationChanged)
        .Field("_anyRegistrationChanged", &Self::_anyRegistrationChanged)
        .Handler("Register", &Self::Register)
        .Handler("Unregister", &Self::Unregister)
        .Handler("HandlePointerRegistration", &Self::HandlePointerRegistration)
        .Handler("KeyRegistrationArgumentEvent", &Self::HandleKeyRegistration)
        .Handler("ButtonRegistrationArgumentEvent", &Self::HandleButtonRegistration)
        .Handler("AxisRegistrationArgumentEvent", &Self::HandleAxisRegistration)
        .Handler("AnyInputRegistrationArgumentEvent", &Self::HandleAnyInputRegistration);
}

}
