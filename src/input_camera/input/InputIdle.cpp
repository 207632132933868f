/*
 * Keeps a clock of idle seconds that Update moves on by the frame time and that input sets back to
 * 0. Both go through SetTimeIdle, which first carries out the removals that are due and then calls
 * the entries whose threshold lies in the step. The map _registered decides which entries are
 * live; the list _idleCallbacks gives their order and may hold stale places until TakeOutLeft.
 * FirstUpdate hooks the timer to InputProcessor, and Removed has to mirror those registrations.
 */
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
    // Registering again cancels a delayed removal that is still waiting, which would otherwise
    // drop the entry at the next change of time.
    _idleCallbacksRemoveDelayed.erase(entry);
    // A duplicate keeps its number and place; the counter moves on only for a new entry.
    const auto [registered, isNew] = _registered.try_emplace(entry, _registrations + 1);
    if (!isNew) {
        return;
    }
    _idleCallbacks.emplace_back(entry, ++_registrations);
    // Waiting until stale places outnumber live ones spreads the cost of the walk over many
    // registrations.
    if (_someLeft && _idleCallbacks.size() > 2 * _registered.size()) {
        TakeOutLeft();
    }
    if (checkCurrentIdle && _fTimeIdle > timeIdle) {
        callback(this);
    }
}

template <class Self>
void InputIdleTimer<Self>::UnregisterCallback(float timeIdle, const AnyInputEvent& callback) {
    _someLeft |= _registered.erase(IdleCallback{timeIdle, callback}) > 0;
}

template <class Self>
void InputIdleTimer<Self>::UnregisterCallbackDelayed(float timeIdle,
                                                     const AnyInputEvent& callback) {
    _idleCallbacksRemoveDelayed.insert({timeIdle, callback});
}

template <class Self>
void InputIdleTimer<Self>::TakeOutLeft() {
    // A place counts while it holds its entry's last registration: one that left and came back
    // stands at its new place. Entries whose receivers are gone leave too.
    std::erase_if(_idleCallbacks, [this](const auto& place) {
        const auto registered = _registered.find(place.first);
        // An entry numbered 1 that left and came back as 5 can have two places; only the one
        // carrying 5 matches the map.
        if (registered == _registered.end() || registered->second != place.second) {
            return true;
        }
        if (!place.first._onIdle) {
            _registered.erase(registered);
            return true;
        }
        return false;
    });
    _someLeft = false;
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
    // Repeated input at 0 ends here, so a threshold of 0 is not passed again by each input of a
    // burst.
    if (seconds == _fTimeIdle) {
        return;
    }
    // A reset counts as a step up to 0, which passes a threshold of 0.
    const double before = seconds > _fTimeIdle ? _fTimeIdle : seconds - platform::Time::Delta();
    // Stored before the callbacks run, so that TimeIdle gives them the new value.
    _fTimeIdle = seconds;
    for (const IdleCallback& entry : std::exchange(_idleCallbacksRemoveDelayed, {})) {
        UnregisterCallback(entry._fTimeIdle, entry._onIdle);
    }
    if (_someLeft) {
        TakeOutLeft();
    }

    // Over a copy, as a callback may register or unregister.
    for (const auto& [entry, registration] : std::vector(_idleCallbacks)) {
        if (entry._onIdle) {
            // A step from 4.9 to 5.1 passes a threshold of 5; the next, from 5.1 to 5.3, does not,
            // as it starts beyond it.
            entry.CheckInvoke(this, seconds, seconds - before);
        } else {
            _someLeft = true;
        }
    }
}

template <class Self>
void InputIdleTimer<Self>::HandleAnyInput() {
    // Raised before the clock goes to 0, so a listener can still read how long the idle time was.
    _onIdleReset.Raise(this);
    SetTimeIdle(0.0);
}

template <class Self>
void InputIdleTimer<Self>::HandleAnyPointerInput() {
    if (PointerInputCounts()) {
        HandleAnyInput();
    }
}

// The member bodies live in this source file, so a timer type needs its instantiation here to
// link.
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
