#include "input_camera/input/InputProcessorInterface.h"

#include "input_camera/input/InputProcessor.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void InputProcessorInterface::Register() {
    if (InputProcessor* input = InputProcessor::Instance()) {
        Unregister();
        Relay(input->PointerRegistrationChanged(), _pointerRegisttrationChanged);
        Relay(input->KeyRegistrationChanged(), _keyRegistrationChanged);
        Relay(input->ButtonRegistrationChanged(), _buttonRegistrationChanged);
        Relay(input->AxisRegistrationChanged(), _axisRegistrationChanged);
        Relay(input->AnyRegistrationChanged(), _anyRegistrationChanged);
    }
}

void InputProcessorInterface::Unregister() {
    if (InputProcessor* input = InputProcessor::InstanceQuery()) {
        input->PointerRegistrationChanged().RemoveAll(this);
        input->KeyRegistrationChanged().RemoveAll(this);
        input->ButtonRegistrationChanged().RemoveAll(this);
        input->AxisRegistrationChanged().RemoveAll(this);
        input->AnyRegistrationChanged().RemoveAll(this);
    }
}

void InputProcessorInterface::Describe(platform::TypeBuilder<InputProcessorInterface>& type) {
    using Self = InputProcessorInterface;
    type.Field("_pointerRegisttrationChanged", &Self::_pointerRegisttrationChanged)
        .Field("_keyRegistrationChanged", &Self::_keyRegistrationChanged)
        .Field("_buttonRegistrationChanged", &Self::_buttonRegistrationChanged)
        .Field("_axisRegistrationChanged", &Self::_axisRegistrationChanged)
        .Field("_anyRegistrationChanged", &Self::_anyRegistrationChanged)
        .Handler("Register", &Self::Register)
        .Handler("Unregister", &Self::Unregister);
}

}
