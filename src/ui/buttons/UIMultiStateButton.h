#pragma once

#include "core/event/ArgumentEvents.h"
#include "core/event/DelegatesBasicTypes.h"
#include "platform/ui/controls/Button.h"

#include <limits>
#include <vector>

namespace orvanta {

enum class EUIMultiStateButtonMode {
    /// A click moves on to the next state.
    SelfDriven,
    /// A click only asks for it.
    Bound,
};
enum class EUIMultiStateButtonStartState { DontSet, ForceSetCurrentState, ForceSetCustomState };
enum class EUIMultiStateButtonSetMode { DisableAllEnableActive, SequentialSetActive };

/// The objects that make up one look of a button.
class UIMultiStateButtonState {
public:
    void SetActive(bool on) const;

    static void Describe(platform::TypeBuilder<UIMultiStateButtonState>& type);

private:
    Ref<platform::Transform> _transform;
    std::vector<Ref<platform::Transform>> _transforms;
    Event<> _onEnable;
    Event<> _onDisable;
};

/// Shows one of several looks. A negative state means the last one, and one too large the first.
class UIMultiStateButton final : public platform::Component {
public:
    int State() const { return _iState; }
    void SetState(int state);
    void SetState(platform::Object* /*sender*/, int state) { SetState(state); }
    /// Shows and announces the state even if it is the current one.
    void SetStateForce(int state);
    void SetStateNoEvent(int state);
    DelegatesBasicTypes::DelegateIntArgument& OnStateChanged() { return _onStateChanged; }
    IntArgumentEvent& OnStateChangeRequest() { return _onStateChangeRequest; }

    void HandleButtonClick();
    /// Hooks the button of its own object, unless the scene has named a button.
    void InitializeOnce();
    void BindButtonStateChange();
    void UnbindButtonStateChange();

    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<UIMultiStateButton>& type);

private:
    int Normalised(int state) const;
    void Show(int state);

    EUIMultiStateButtonStartState _eUIMultiStateButtonStartState =
        EUIMultiStateButtonStartState::ForceSetCurrentState;
    int _iStateInitial = 0;
    std::vector<UIMultiStateButtonState> _states;
    int _iState = -std::numeric_limits<int>::max();
    Ref<platform::Button> _uiButton;
    EUIMultiStateButtonMode _mode = EUIMultiStateButtonMode::SelfDriven;
    EUIMultiStateButtonSetMode _setMode = EUIMultiStateButtonSetMode::SequentialSetActive;
    DelegatesBasicTypes::DelegateIntArgument _onStateChanged;
    IntArgumentEvent _onStateChangeRequest;
    IntArgumentEvent _onStateIsGoingToChangeScene;
    IntArgumentEvent _onStateChangedScene;
};

/// Keeps an object, by default its own, active in some states of a button.
class UIMultiStateButtonEnableOnState final : public platform::Component {
public:
    platform::SceneObject& ReferenceSceneObject() const;
    void HandleStateChanged(platform::Object* sender, int state);

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<UIMultiStateButtonEnableOnState>& type);

private:
    Ref<UIMultiStateButton> _uiMultiStateButton;
    Ref<platform::SceneObject> _go;
    std::vector<int> _iStatesEnabled;
};

}
