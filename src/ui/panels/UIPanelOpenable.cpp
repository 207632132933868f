#include "ui/panels/UIPanelOpenable.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

namespace {

constexpr char kOpenFlag[] = "Open";

}

bool UIPanelOpenable::Open() const {
    return Owner().Active() && _animatorPanel && _animatorPanel->GetBool(kOpenFlag);
}

void UIPanelOpenable::SetOpen(bool open) {
    if (_animatorPanel && _animatorPanel->Owner().Active() && open != Open()) {
        _animatorPanel->SetBool(kOpenFlag, open);
        InvokeOnStateChanged();
    }
}

void UIPanelOpenable::Describe(platform::TypeBuilder<UIPanelOpenable>& type) {
    type.Field("_animatorPanel", &UIPanelOpenable::_animatorPanel)
        .Property("Open", &UIPanelOpenable::Open, &UIPanelOpenable::SetOpen)
        .Handler("TogglePanel", &UIPanelOpenable::TogglePanel)
        .Handler("SetState", &UIPanelOpenable::SetState)
        .Handler("InvokeOnStateChanged", &UIPanelOpenable::InvokeOnStateChanged);
}

void UIPanelOpenableBind::FirstUpdate() {
    if (!_uiPanelOpenable) {
        return;
    }
    if (_uiMultiStateButton) {
        _uiMultiStateButton->OnStateChanged().Add(this,
                                                  &UIPanelOpenableBind::HandleButtonStateChanged);
    }
    _uiPanelOpenable->OnStateChanged().Add(this, &UIPanelOpenableBind::HandlePanelStateChanged);
    _uiPanelOpenable->InvokeOnStateChanged();
}

void UIPanelOpenableBind::Removed() {
    if (_uiMultiStateButton) {
        _uiMultiStateButton->OnStateChanged().RemoveAll(this);
    }
    if (_uiPanelOpenable) {
        _uiPanelOpenable->OnStateChanged().RemoveAll(this);
    }
}

void UIPanelOpenableBind::HandleButtonStateChanged(platform::Object*, int index) {
    if (_uiPanelOpenable) {
        _uiPanelOpenable->SetOpen(index == 1);
    }
}

void UIPanelOpenableBind::HandlePanelStateChanged(platform::Object*, int state) {
    if (_uiMultiStateButton) {
        _uiMultiStateButton->SetState(state);
    }
    const bool opened = state == 1;
    const ForwardingScope forwarding(
        _forwarding, *this, "UIPanelOpenableBind.HandlePanelStateChanged",
        opened ? "_uiPanelOpenableBindClose" : "_uiPanelOpenableBindOpen");
    if (!forwarding) {
        return;
    }
    // The panels' own binds may change these lists.
    const std::vector<Ref<UIPanelOpenable>> others =
        opened ? _uiPanelOpenableBindClose : _uiPanelOpenableBindOpen;
    for (UIPanelOpenable* other : others) {
        if (other) {
            other->SetOpen(!opened);
        }
    }
}

void UIPanelOpenableBind::Describe(platform::TypeBuilder<UIPanelOpenableBind>& type) {
    type.Field("_uiPanelOpenable", &UIPanelOpenableBind::_uiPanelOpenable)
        .Field("_uiMultiStateButton", &UIPanelOpenableBind::_uiMultiStateButton)
        .Field("_uiPanelOpenableBindOpen", &UIPanelOpenableBind::_uiPanelOpenableBindOpen)
        .Field("_uiPanelOpenableBindClose", &UIPanelOpenableBind::_uiPanelOpenableBindClose);
}

}
