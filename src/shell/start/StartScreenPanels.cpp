/*
 * Provides the components the start screen shows or runs beside its steps: a fader, a choice of
 * displays, a version text and a check for the start of the process. The fader keeps its target in
 * _fadingTo while a fade is under way, and a fade ends through FinishFade whether its routine runs
 * out, is cut short or cannot start. The display panel builds its buttons and passes clicks on to
 * a callback. The version text and the check remove themselves after one use.
 */
#include "shell/start/StartScreenPanels.h"

#include "content_framework/Elements.h"
#include "core/application/ApplicationHelper.h"
#include "core/application/ApplicationInfo.h"
#include "core/components/ComponentHelper.h"
#include "core/components/RoutineHelper.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/services/Culture.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/Text.h"

#include <utility>

namespace orvanta {

void UIPanelFader::FadeTo(float alpha) {
    // Two fades at once would pull against each other and neither would end.
    _fadingTo = platform::Clamp01(alpha);
    // The routine gets the clamped value, so a call with 2 fades to 1. Fade compares for equality,
    // and a target outside the range of an alpha might never be met.
    RoutineHelper::StartRoutine(_fading, this, Fade(*_fadingTo), true);
    // Where no routine can start, under an inactive parent, the panel takes its alpha at once.
    if (_fadingTo && !_fading) {
        // The target is tested as well as the handle: a fade that ended within the call has
        // already emptied it, and FinishFade may run only while it is set.
        FinishFade();
    }
}

// A fade that its object's switching off cuts short ends at its alpha, so that whoever waits for
// it goes on.
void UIPanelFader::Deactivated() {
    if (_fadingTo && !Owner().IsActiveInHierarchy()) {
        // The routine is stopped first, so that it cannot go on later and finish the same fade a
        // second time.
        _fading.Stop();
        FinishFade();
    }
}

// Finds or adds the canvas group on first use and keeps it, so a panel needs none assigned
// beforehand.
platform::CanvasGroup& UIPanelFader::Group() {
    if (!_uiCanvasGroup) {
        _uiCanvasGroup = &Owner().GetOrAddComponent<platform::CanvasGroup>();
    }
    return *_uiCanvasGroup;
}

Routine UIPanelFader::Fade(float alpha) {
    // This is set before the first frame of the fade: a panel on its way to 0 stops taking input
    // at once, and one fading in takes it from the start.
    Group().SetInteractable(alpha != 0);
    _onFadingStarted.Raise(this);
    // MoveTowards does not overshoot but lands on the target itself, so comparing floats for
    // equality ends the loop. At a speed of 10, a frame of 0.02 seconds moves the alpha by 0.2,
    // and a full fade takes about 0.1 seconds.
    while (Group().Alpha() != alpha) {
        Group().SetAlpha(
            platform::MoveTowards(Group().Alpha(), alpha, _fFadeSpeed * platform::Time::Delta()));
        co_await NextFrame();
    }
    FinishFade();
}

void UIPanelFader::FinishFade() {
    // Requires a target to be set. It is emptied before the event goes out, so a handler that
    // calls FadeTo again does not have its new target wiped here.
    const float alpha = *std::exchange(_fadingTo, std::nullopt);
    Group().SetInteractable(alpha != 0);
    Group().SetAlpha(alpha);
    _onFadingFinished.Raise(this);
    if (_bDestroyWhenDone) {
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
    }
}

void UIPanelDisplaySelect::Setup(int count, const Callback<platform::Object*, int>& selected) {
    if (!_rectTransformContent || !_displayButtonTemplate ||
        platform::DropOriginalHolding(_displayButtonTemplate, _rectTransformContent, *this,
                                      "_displayButtonTemplate")) {
        return;
    }
    // Clearing the content first means that a second Setup replaces the buttons instead of adding
    // to them.
    ComponentHelper::DestroyChildren(_rectTransformContent, false);
    for (int display = 0; display < count; ++display) {
        platform::SceneObject* item =
            platform::Instantiate(*_displayButtonTemplate, _rectTransformContent);
        if (!item) {
            return;
        }
        // Switched on expressly, so that the button shows even if its template is kept switched
        // off.
        item->SetActive(true);
        // Labels count from 1 while the callback gets the index from 0: the button "Display 1"
        // reports 0.
        Elements::SetText(item->GetComponentInChildren<platform::Text>(),
                          fmt::format("Display {}", display + 1));
        if (auto* button = item->GetComponent<platform::Button>()) {
            // The capture copies the callback, which Setup has only by reference, so the button
            // can still call it after Setup has returned.
            button->Clicked().Add(this, [=] { selected(button, display); });
        }
    }
}

void UIPanelDisplaySelect::Show() {
    Owner().SetActive(true);
}

void UIPanelDisplaySelect::Hide() {
    Owner().SetActive(false);
}

void UIPanelVersion::FirstUpdate() {
    const ApplicationInfo& build = ApplicationHelper::ApplicationInfo();
    // With the default pattern, version 1.4 and build 250 read "v1.4 [250]".
    Elements::SetText(_uiTextVersion,
                      platform::Culture::Invariant().FillContent(
                          this, "_sVersionString", _sVersionString, build.VersionMajor(),
                          build.VersionMinor(), build.BuildNumber()));
    ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
}

void EventOnAppstart::Check() {
    // The frame count runs on across scene loads, so a call in frame 2 or later counts as a later
    // visit and raises nothing. The component is removed either way.
    if (platform::Time::FrameCount() <= 1) {
        _appstartDetected.Raise();
    }
    ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
}

void UIPanelFader::Describe(platform::TypeBuilder<UIPanelFader>& type) {
    type.Field("_uiCanvasGroup", &UIPanelFader::_uiCanvasGroup)
        .Field("_fFadeSpeed", &UIPanelFader::_fFadeSpeed)
        .Field("_bDestroyWhenDone", &UIPanelFader::_bDestroyWhenDone)
        .Handler("FadeTo", &UIPanelFader::FadeTo);
}

void UIPanelDisplaySelect::Describe(platform::TypeBuilder<UIPanelDisplaySelect>& type) {
    type.Field("_rectTransformContent", &UIPanelDisplaySelect::_rectTransformContent)
        .Field("_displayButtonTemplate", &UIPanelDisplaySelect::_displayButtonTemplate)
        .Handler("Show", &UIPanelDisplaySelect::Show)
        .Handler("Hide", &UIPanelDisplaySelect::Hide);
}

void UIPanelVersion::Describe(platform::TypeBuilder<UIPanelVersion>& type) {
    type.Field("_uiTextVersion", &UIPanelVersion::_uiTextVersion)
        .Field("_sVersionString", &UIPanelVersion::_sVersionString);
}

void EventOnAppstart::Describe(platform::TypeBuilder<EventOnAppstart>& type) {
    type.Field("_appstartDetected", &EventOnAppstart::_appstartDetected)
        .Handler("Check", &EventOnAppstart::Check);
}

}
