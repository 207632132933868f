/*
 * Holds the small steps of the start screen: waiting, choosing a display, fading a panel and
 * destroying objects. Each begins its work in OnActivate and ends by bringing its progress to 1,
 * which switches it off and lets the steps that wait for it go on. A step whose panel is missing,
 * or that has nothing to offer, finishes at once rather than hold up the flow.
 */
#include "shell/start/ScreenSteps.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "shell/start/StartScreenPanels.h"

namespace orvanta {

void OptionModuleWaitTimer::Update() {
    // Until the flow starts the step, there is no timer to count.
    if (!IsActiveBool()) {
        return;
    }
    _fTimer += platform::Time::Delta();
    // With a time-out of 3, 1.5 seconds give a progress of 0.5. The last frame can go past 1,
    // which still counts as done.
    SetProgress(_fTimeout > 0 ? _fTimer * _fTimeoutInv : 1);
}

void OptionModuleWaitTimer::OnActivate() {
    _fTimer = 0;
    _fTimeoutInv = _fTimeout > 0 ? 1 / _fTimeout : 0;
}

void OptionModuleDisplaySelect::Initialize() {
    // The count is kept from here on, so OnActivate decides by the same number that the buttons
    // were built for.
    _displayCount = WindowHelper::GetMonitorCount();
    if (_displayCount > 1 && _uiPanelDisplaySelect) {
        _uiPanelDisplaySelect->Setup(_displayCount,
                                     {this, &OptionModuleDisplaySelect::HandleDisplaySelected});
    }
    OptionModule::Initialize();
}

void OptionModuleDisplaySelect::HandleDisplaySelected(platform::Object*, int display) {
    // The step does not finish here: Finish goes along as the callback, so the panel stays up
    // until that is called.
    WindowHelper::SetWindowMonitor(display, _flags, false, {this, [this] { Finish(); }});
}

void OptionModuleDisplaySelect::OnActivate() {
    if (_displayCount > 1 && _uiPanelDisplaySelect) {
        _uiPanelDisplaySelect->Show();
    } else {
        Finish();
    }
}

void OptionModuleDisplaySelect::OnDeactivate() {
    if (_uiPanelDisplaySelect) {
        _uiPanelDisplaySelect->Hide();
    }
}

void OptionModuleScreenFade::OnActivate() {
    if (!_uiPanelFader) {
        Finish();
        return;
    }
    // The subscription comes before FadeTo, which under an inactive parent ends the fade within
    // the call. The other way round, the step would miss that end and go on waiting.
    _uiPanelFader->OnFadingFinished().AddOnce(this, &OptionModuleScreenFade::HandleFadeDone);
    _uiPanelFader->FadeTo(0);
}

void OptionModuleScreenFade::OnDeactivate() {
    if (_uiPanelFader) {
        // A step that ends before its fade still has its subscription, and a later fade of the
        // same panel must not finish it.
        _uiPanelFader->OnFadingFinished().RemoveAll(this);
    }
}

void OptionModuleCleanup::Initialize() {
    // This is done at initialisation rather than on activation, as a scene may be loaded before
    // the step's turn comes.
    for (platform::SceneObject* object : _goDestroyWhenDone) {
        if (object) {
            object->KeepAcrossSceneLoads();
        }
    }
}

void OptionModuleCleanup::OnActivate() {
    for (platform::SceneObject* object : _goDestroyWhenDone) {
        platform::Destroy(object);
    }
    Finish();
}

void OptionModuleWaitTimer::Describe(platform::TypeBuilder<OptionModuleWaitTimer>& type) {
    type.Base<OptionModule>().Field("_fTimeout", &OptionModuleWaitTimer::_fTimeout);
}

void OptionModuleDisplaySelect::Describe(platform::TypeBuilder<OptionModuleDisplaySelect>& type) {
    type.Base<OptionModule>()
        .Field("_uiPanelDisplaySelect", &OptionModuleDisplaySelect::_uiPanelDisplaySelect)
        .Field("_flags", &OptionModuleDisplaySelect::_flags);
}

void OptionModuleScreenFade::Describe(platform::TypeBuilder<OptionModuleScreenFade>& type) {
    type.Base<OptionModule>().Field("_uiPanelFader", &OptionModuleScreenFade::_uiPanelFader);
}

void OptionModuleCleanup::Describe(platform::TypeBuilder<OptionModuleCleanup>& type) {
    type.Base<OptionModule>().Field("_goDestroyWhenDone", &OptionModuleCleanup::_goDestroyWhenDone);
}

}
