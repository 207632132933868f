#include "input_camera/input/InputIdle.h"

#include "input_camera/SceneQueries.h"
#include "input_camera/input/InputHelper.h"
#include "input_camera/input/InputProcessor.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Time.h"

namespace orvanta {

template <class Self>
void InputIdleTimer<Self>::RegisterCallback(float timeIdle, const AnyInputEvent& callback,
                                            bool checkCurrentIdle) {
    const IdleCallback entry{timeIdle, callback};
    std::erase(_idleCallbacksRemoveDelayed, entry);
    if (std::ranges::count(_idleCallbacks, entry) > 0) {
        return;
    }
    std::erase_if(_idleCallbacks, [](const IdleCallback& listed) { return !listed._onIdle; });
    _idleCallbacks.push_back(entry);
    if (checkCurrentIdle && _fTimeIdle > timeIdle) {
        callback(this);
    }
}

template <class Self>
void InputIdleTimer<Self>::UnregisterCallback(float timeIdle, const AnyInputEvent& callback) {
    std::erase(_idleCallbacks, IdleCallback{timeIdle, callback});
}

template <class Self>
void InputIdleTimer<Self>::UnregisterCallbackDelayed(float timeIdle,
                                                     const AnyInputEvent& callback) {
    _idleCallbacksRemoveDelayed.push_back({timeIdle, callback});
}

template <class Self>
void InputIdleTimer<Self>::FirstUpdate() {
    if (InputProcessor* input = InputProcessor::Instance()) {
        const AnyInputEvent handler(this, &InputIdleTimer::HandleAnyInput);
        input->RegisterAnyPointer({this, &InputIdleTimer::HandleAnyPointerInput});
        input->RegisterAnyRegisteredKey(handler);
        input->RegisterAnyRegisteredButton(handler);
        input->RegisterAnyRegisteredAxis(handler);
    }
}

template <class Self>
void InputIdleTimer<Self>::Update() {
    SetTimeIdle(_fTimeIdle + platform::Time::Delta());
}

template <class Self>
void InputIdleTimer<Self>::Removed() {
    if (InputProcessor* input = InputProcessor::InstanceQuery()) {
        const AnyInputEvent handler(this, &InputIdleTimer::HandleAnyInput);
        input->UnregisterAnyPointer({this, &InputIdleTimer::HandleAnyPointerInput});
        input->UnregisterAnyRegisteredKey(handler);
        input->UnregisterAnyRegisteredButton(handler);
        input->UnregisterAnyRegisteredAxis(handler);
    }
}

template <class Self>
void InputIdleTimer<Self>::SetTimeIdle(double seconds) {
    if (seconds == _fTimeIdle) {
        return;
    }
    // A reset counts as a step up to 0, which passes a threshold of 0.
    const double before = seconds > _fTimeIdle ? _fTimeIdle : seconds - platform::Time::Delta();
    _fTimeIdle = seconds;
    for (const IdleCallback& entry : std::exchange(_idleCallbacksRemoveDelayed, {})) {
        std::erase(_idleCallbacks, entry);
    }

    // Over a copy, as a callback may register or unregister.
    for (const IdleCallback& entry : std::vector(_idleCallbacks)) {
        entry.CheckInvoke(this, seconds, seconds - before);
    }
}

template <class Self>
void InputIdleTimer<Self>::HandleAnyInput() {
    _onIdleReset.Raise(this);
    SetTimeIdle(0.0);
}

template <class Self>
void InputIdleTimer<Self>::HandleAnyPointerInput() {
    if (PointerInputCounts()) {
        HandleAnyInput();
    }
}

template class InputIdleTimer<InputIdle>;
template class InputIdleTimer<InputIdleUICheck>;

bool InputIdleUICheck::PointerInputCounts() const {
    const Vector2 position = platform::Input::MousePosition();
    return InputHelper::PointerInWindow(position) && !SceneQueries::PointerOverBlockable(position);
}

void InputIdle::Describe(platform::TypeBuilder<InputIdle>& type) {
    type.Property("TimeIdle", &InputIdle::TimeIdle);
}

void InputIdleUICheck::Describe(platform::TypeBuilder<InputIdleUICheck>& type) {
    type.Property("TimeIdle", &InputIdleUICheck::TimeIdle);
}

}
