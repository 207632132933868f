#pragma once

#include "platform/base/Enum.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// Lets the user do one kind of thing with the pointer while it is active. It initialises at its
/// first switching.
class Tool : public platform::Component {
public:
    enum class ToolState { None = 0, Initialized = 1, Active = 2 };
    friend void EnableFlags(ToolState);
    enum class ToolStateInitial { Unset, Active, Inactive };

    ToolState State() const { return _state; }
    bool IsInitialized() const { return HasFlag(_state, ToolState::Initialized); }
    bool IsActive() const { return HasFlag(_state, ToolState::Active); }
    const std::type_info& Type() const { return typeid(*this); }

    void Initialize();
    void SetActive(bool value);

    void Created() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<Tool>& type);

protected:
    /// False leaves the tool inactive; the next switching tries again.
    virtual bool InitializeOverride() = 0;
    virtual void SetActiveOverride(bool value) { SetEnabled(value); }
    virtual void OnRemoveOverride() {}

private:
    void SetFlag(ToolState flag, bool value);

    ToolStateInitial _stateOnCreate = ToolStateInitial::Unset;
    ToolState _state = ToolState::None;
};

}
