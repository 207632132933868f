#pragma once

#include "core/event/DelegatesBasicTypes.h"
#include "core/values/ForwardingGuard.h"
#include "platform/animation/Animator.h"
#include "ui/buttons/UIMultiStateButton.h"

#include <vector>

namespace orvanta {

/// Opens and closes a panel through the flag "Open" of its animator.
class UIPanelOpenable final : public platform::Component {
public:
    /// False while its own object is inactive.
    bool Open() const;
    /// Does nothing while the animator's object is inactive.
    void SetOpen(bool open);
    void TogglePanel() { SetOpen(!Open()); }
    void SetState(platform::Object* /*sender*/, int state) { SetOpen(state != 0); }

    /// 1 for open and 0 for closed.
    DelegatesBasicTypes::DelegateIntArgument& OnStateChanged() { return _onStateChanged; }
    void InvokeOnStateChanged() { _onStateChanged.Raise(this, Open() ? 1 : 0); }

    static void Describe(platform::TypeBuilder<UIPanelOpenable>& type);

private:
    Ref<platform::Animator> _animatorPanel;
    DelegatesBasicTypes::DelegateIntArgument _onStateChanged;
};

/// Keeps a panel open exactly while a button is in state 1, and has other panels do the opposite.
/// When those panels, through their own binds, change the panel again before it is done with them,
/// that change still reaches the button but goes no further.
class UIPanelOpenableBind final : public platform::Component {
public:
    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<UIPanelOpenableBind>& type);

private:
    void HandleButtonStateChanged(platform::Object* sender, int index);
    void HandlePanelStateChanged(platform::Object* sender, int state);

    Ref<UIPanelOpenable> _uiPanelOpenable;
    Ref<UIMultiStateButton> _uiMultiStateButton;
    /// Opened when the panel closes.
    std::vector<Ref<UIPanelOpenable>> _uiPanelOpenableBindOpen;
    /// Closed when the panel opens.
    std::vector<Ref<UIPanelOpenable>> _uiPanelOpenableBindClose;
    ForwardingGuard _forwarding;
};

}
