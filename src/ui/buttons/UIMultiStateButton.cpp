/*
 * Shows one of several looks of a button and steps through them on clicks. The setters lead to
 * Show, which switches the looks' objects; they differ in whether an unchanged state is skipped
 * and which events are raised. Listeners may replace the looks while a change is under way, so
 * Show checks the state again. A second component shows or hides an object by the state that the
 * button reports.
 */
#include "ui/buttons/UIMultiStateButton.h"

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cstdint>

namespace orvanta {

void UIMultiStateButtonState::SetActive(bool on) const {
    if (_transform) {
        _transform->Owner().SetActive(on);
    }
    for (const platform::Transform* transform : _transforms) {
        if (transform) {
            transform->Owner().SetActive(on);
        }
    }
    (on ? _onEnable : _onDisable).Raise();
}

void UIMultiStateButtonState::Describe(platform::TypeBuilder<UIMultiStateButtonState>& type) {
    type.Field("_transform", &UIMultiStateButtonState::_transform)
        .Field("_transforms", &UIMultiStateButtonState::_transforms)
        .Field("_onEnable", &UIMultiStateButtonState::_onEnable)
        .Field("_onDisable", &UIMultiStateButtonState::_onDisable);
}

int UIMultiStateButton::Normalised(int state) const {
    const int count = static_cast<int>(_states.size());
    // A negative state means the last look and one too large the first: with three looks, -1 and
    // -5 give 2, while 3 and 7 give 0. Without looks the result is no valid index, so check for
    // that before using it as one.
    if (state < 0) {
        return count - 1;
    }
    return state < count ? state : 0;
}

void UIMultiStateButton::SetState(int state) {
    // Compared after wrapping: with three looks and state 0, setting 3 changes nothing.
    if (Normalised(state) != _iState) {
        SetStateForce(state);
    }
}

void UIMultiStateButton::SetStateForce(int state) {
    if (_states.empty()) {
        return;
    }
    const int next = Normalised(state);
    _onStateIsGoingToChangeScene.Raise(next);
    // Show returns early if a listener has taken away all looks; the events below then report this
    // value.
    _iState = next;
    Show(next);
    // Show stores the look it took, when a listener of the coming change left fewer.
    _onStateChanged.Raise(this, _iState);
    _onStateChangedScene.Raise(_iState);
}

void UIMultiStateButton::SetStateNoEvent(int state) {
    if (!_states.empty() && Normalised(state) != _iState) {
        // The button's own change events stay silent, but the looks still raise theirs.
        Show(Normalised(state));
    }
}

void UIMultiStateButton::Show(int state) {
    // A listener of the coming change may have replaced the looks since the state was chosen.
    if (_states.empty()) {
        return;
    }
    // If state 4 was chosen among five looks and a listener left two, it wraps to 0.
    state = Normalised(state);
    _iState = state;
    InitializeOnce();
    const bool allOffFirst = _setMode == EUIMultiStateButtonSetMode::DisableAllEnableActive;
    // The activation hooks of a look's objects may replace the looks.
    const std::vector<UIMultiStateButtonState> states = _states;
    for (int i = 0; i < std::ssize(states); ++i) {
        // With allOffFirst this pass turns off every look, the chosen one too, and it comes on
        // afterwards. Otherwise the looks switch in index order, so the new one may come on before
        // the old one goes off.
        states[i].SetActive(!allOffFirst && i == state);
    }
    if (allOffFirst) {
        states[state].SetActive(true);
    }
}

void UIMultiStateButton::HandleButtonClick() {
    // One past the largest state stays a state past the last look, which wraps to the first.
    const std::int64_t next = std::int64_t{_iState} + 1;
    const int limited = static_cast<int>(std::min<std::int64_t>(next, platform::kLargestInt));
    // A bound button keeps its state on a click and only asks for the next. With three looks,
    // state 2 asks for 3 % 3 = 0; unbound, SetState wraps 3 to 0 as well.
    if (_mode == EUIMultiStateButtonMode::Bound) {
        _onStateChangeRequest.Raise(_states.empty() ? limited
                                                    : static_cast<int>(next % std::ssize(_states)));
    } else {
        SetState(limited);
    }
}

void UIMultiStateButton::InitializeOnce() {
    // Show calls this too, so a state set before the first update already looks for the button;
    // while none is found, the next call looks again.
    if (!_uiButton) {
        _uiButton = Owner().GetComponent<platform::Button>();
        BindButtonStateChange();
    }
}

void UIMultiStateButton::BindButtonStateChange() {
    if (_uiButton) {
        _uiButton->Clicked().AddOnce(this, &UIMultiStateButton::HandleButtonClick);
    }
}

void UIMultiStateButton::UnbindButtonStateChange() {
    if (_uiButton) {
        _uiButton->Clicked().Remove(this, &UIMultiStateButton::HandleButtonClick);
    }
}

void UIMultiStateButton::FirstUpdate() {
    InitializeOnce();
    // Both choices force the state, so that looks and events follow even if the number is
    // unchanged; any other choice leaves the looks as they are.
    if (_eUIMultiStateButtonStartState == EUIMultiStateButtonStartState::ForceSetCustomState) {
        SetStateForce(_iStateInitial);
    } else if (_eUIMultiStateButtonStartState ==
               EUIMultiStateButtonStartState::ForceSetCurrentState) {
        SetStateForce(_iState);
    }
    SetEnabled(false);
}

void UIMultiStateButton::Describe(platform::TypeBuilder<UIMultiStateButton>& type) {
    using Self = UIMultiStateButton;
    type.Field("_eUIMultiStateButtonStartState", &Self::_eUIMultiStateButtonStartState)
        .Field("_iStateInitial", &Self::_iStateInitial)
        .Field("_states", &Self::_states)
        .Field("_iState", &Self::_iState)
        .Field("_uiButton", &Self::_uiButton)
        .Field("_mode", &Self::_mode)
        .Field("_setMode", &Self::_setMode)
        .Field("_onStateChangeRequest", &Self::_onStateChangeRequest)
        .Field("_onStateIsGoingToChangeScene", &Self::_onStateIsGoingToChangeScene)
        .Field("_onStateChangedScene", &Self::_onStateChangedScene)
        .Property("State", &Self::State, Overload<int>(&Self::SetState))
        .Property("StateForce", &Self::State, &Self::SetStateForce)
        .Property("StateNoEvent", &Self::State, &Self::SetStateNoEvent)
        .Handler("SetState", Overload<platform::Object*, int>(&Self::SetState))
        .Handler("HandleButtonClick", &Self::HandleButtonClick)
        .Handler("InitializeOnce", &Self::InitializeOnce)
        .Handler("BindButtonStateChange", &Self::BindButtonStateChange)
        .Handler("UnbindButtonStateChange", &Self::UnbindButtonStateChange);
}

platform::SceneObject& UIMultiStateButtonEnableOnState::ReferenceSceneObject() const {
    return _go ? *_go : Owner();
}

void UIMultiStateButtonEnableOnState::HandleStateChanged(platform::Object*, int state) {
    // With {0, 2} the object shows in states 0 and 2; an empty list hides it in every state.
    ReferenceSceneObject().SetActive(std::ranges::count(_iStatesEnabled, state) > 0);
}

void UIMultiStateButtonEnableOnState::FirstUpdate() {
    if (_uiMultiStateButton) {
        _uiMultiStateButton->OnStateChanged().Add(
            this, &UIMultiStateButtonEnableOnState::HandleStateChanged);
        // The event tells of changes only, so the present state is applied here.
        HandleStateChanged(_uiMultiStateButton, _uiMultiStateButton->State());
    }
    SetEnabled(false);
}

void UIMultiStateButtonEnableOnState::Removed() {
    if (_uiMultiStateButton) {
        _uiMultiStateButton->OnStateChanged().RemoveAll(this);
    }
}

void UIMultiStateButtonEnableOnState::Describe(
    platform::TypeBuilder<UIMultiStateButtonEnableOnState>& type) {
    type.Field("_uiMultiStateButton", &UIMultiStateButtonEnableOnState::_uiMultiStateButton)
        .Field("_go", &UIMultiStateButtonEnableOnState::_go)
        .Field("_iStatesEnabled", &UIMultiStateButtonEnableOnState::_iStatesEnabled);
}

}
