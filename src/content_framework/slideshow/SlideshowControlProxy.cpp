/*
 * Passes slideshow commands on to one target control and raises that control's events again as the
 * proxy's own, so that listeners can bind to the proxy alone. Commands and queries both go through
 * SlideshowControlCache, which looks a control up while none is held. SetSlideshowControlCache is
 * the one place where the target changes, and it moves the event links along with it. With no
 * control to be found, commands are dropped and queries answer with fixed values.
 */
#include "content_framework/slideshow/SlideshowControlProxy.h"

#include "content_framework/ForwardEvent.h"
#include "content_framework/slideshow/Slideshow.h"
#include "content_framework/slideshow/SlideshowControl.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

#include <utility>

namespace orvanta {

namespace {

// Unlinking and linking both walk this one list, so they cover the same events. An event missing
// here would not reach the proxy's listeners.
void ForEachEvent(auto visit) {
    visit(&SlideshowPlayer::OnSlideUnsetInt);
    visit(&SlideshowPlayer::OnSlideUnset);
    visit(&SlideshowPlayer::OnSlideSetInt);
    visit(&SlideshowPlayer::OnSlideSet);
    visit(&SlideshowPlayer::OnStateChanged);
    visit(&SlideshowPlayer::OnSlideshowGoingToChange);
    visit(&SlideshowPlayer::OnSlideshowChanged);
    visit(&SlideshowPlayer::OnTimeChanged);
    visit(&SlideshowPlayer::TimeDurationChanged);
    visit(&SlideshowPlayer::OnWrapModeChanged);
}

}

// A failed lookup is not remembered: the next call searches again, so a control that turns up
// later can still be linked.
SlideshowControl* SlideshowControlProxy::SlideshowControlCache() {
    if (!_slideshowControlCache) {
        SetSlideshowControlCache(platform::FindComponent<SlideshowControl>());
    }
    return _slideshowControlCache;
}

// Null only unlinks. Setting the control already held returns early and leaves its links as they
// are.
void SlideshowControlProxy::SetSlideshowControlCache(SlideshowControl* control) {
    SlideshowControl* old = std::exchange(_slideshowControlCache, control);
    if (old == control) {
        return;
    }
    // The proxy itself is the key under which the links are removed, so no handles are stored. The
    // member pointers belong to the base class, which lets one list serve the control as source
    // and the proxy as target.
    ForEachEvent([&](auto event) {
        if (old) {
            (old->*event)().RemoveAll(this);
        }
        if (control) {
            ForwardEvent((control->*event)(), this, (this->*event)());
        }
    });
}

// The command is a pointer to a virtual method of the base, so the call lands in the control's
// override.
template <class Value>
void SlideshowControlProxy::Send(void (SlideshowPlayer::*command)(Value), Value value) {
    if (SlideshowControl* control = SlideshowControlCache()) {
        (control->*command)(value);
    }
}

void SlideshowControlProxy::SetSlideshow(Slideshow* slideshow) {
    Send(&SlideshowPlayer::SetSlideshow, slideshow);
}

// Without a control this gives 0, not the -1 that a control holds before its first slide.
int SlideshowControlProxy::SlideIndex() {
    SlideshowControl* control = SlideshowControlCache();
    return control ? control->SlideIndex() : 0;
}

void SlideshowControlProxy::SetSlideIndex(int index) {
    Send(&SlideshowPlayer::SetSlideIndex, index);
}

void SlideshowControlProxy::SetSlideIndexForce(int index) {
    Send(&SlideshowPlayer::SetSlideIndexForce, index);
}

void SlideshowControlProxy::SetSlideIndexSilent(int index) {
    Send(&SlideshowPlayer::SetSlideIndexSilent, index);
}

void SlideshowControlProxy::ChangeSlideIndexRelativeWrapRepeat(int offset) {
    Send(&SlideshowPlayer::ChangeSlideIndexRelativeWrapRepeat, offset);
}

SlideshowPlayer::ESlideshowWrapMode SlideshowControlProxy::WrapMode() {
    SlideshowControl* control = SlideshowControlCache();
    return control ? control->WrapMode() : ESlideshowWrapMode::Clamp;
}

void SlideshowControlProxy::SetWrapMode(ESlideshowWrapMode mode) {
    Send(&SlideshowPlayer::SetWrapMode, mode);
}

// Paused, the answer without a control, counts as not playing, so a toggle then asks for Playing.
SlideshowPlayer::ESlideshowControlState SlideshowControlProxy::State() {
    SlideshowControl* control = SlideshowControlCache();
    return control ? control->State() : ESlideshowControlState::Paused;
}

void SlideshowControlProxy::SetStateForce(ESlideshowControlState state) {
    Send(&SlideshowPlayer::SetStateForce, state);
}

void SlideshowControlProxy::Describe(platform::TypeBuilder<SlideshowControlProxy>& type) {
    type.Base<SlideshowPlayer>().Property("SlideshowControlCache",
                                          &SlideshowControlProxy::SlideshowControlCache,
                                          &SlideshowControlProxy::SetSlideshowControlCache);
}

}
