/*
 * Defines how a slideshow is driven and watched. A derived class supplies the slideshow, index,
 * wrap mode and state; relative steps, play, pause, stop and the toggles are built here from those
 * virtual calls. The events are stored here too, but nothing in this class raises them. That is
 * left to the derived class, which has to use the public accessors because the fields are private.
 */
#pragma once

#include "content_framework/slideshow/Slideshow.h"
#include "core/event/ArgumentEvents.h"
#include "platform/scene/Component.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orvanta {

/// The commands and events that the slideshow control and its proxy have in common.
class SlideshowPlayer : public platform::Component {
public:
    // The order matters: the int setters and the state event wrapper cast between these and 0, 1
    // and 2, so reordering them changes what such numbers mean.
    enum class ESlideshowControlState { Stopped, Playing, Paused };
    enum class ESlideshowWrapMode { Repeat, Clamp };

    using ESlideshowControlStateArgumentEvent = Event<ESlideshowControlState>;
    using ESlideshowWrapModeArgumentEvent = Event<ESlideshowWrapMode>;
    using SlideshowArgumentEvent = Event<orvanta::Slideshow*>;
    using SlideshowItemArgumentEvent = Event<Slideshow::SlideshowItem>;

    virtual void SetSlideshow(orvanta::Slideshow* slideshow) = 0;

    // Not const, because the proxy may first have to find its control and link its events.
    virtual int SlideIndex() = 0;
    /// Does nothing when the wrapped index is the current one.
    virtual void SetSlideIndex(int index) = 0;
    virtual void SetSlideIndexForce(int index) = 0;
    /// Raises no slide events.
    virtual void SetSlideIndexSilent(int index) = 0;
    /// A step past either end of int stops at that end, where the wrap mode takes it.
    void ChangeSlideIndexRelative(int offset) {
        // The sum is made in 64 bits because overflow of int is undefined. With a 32-bit int,
        // index 2 and offset 2147483647 add up to 2147483649, which is cut to 2147483647 before
        // the cast.
        SetSlideIndex(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{SlideIndex()} + offset,
                                                                std::numeric_limits<int>::min(),
                                                                std::numeric_limits<int>::max())));
    }
    /// Wraps around whatever the wrap mode is.
    virtual void ChangeSlideIndexRelativeWrapRepeat(int offset) = 0;

    virtual ESlideshowWrapMode WrapMode() = 0;
    virtual void SetWrapMode(ESlideshowWrapMode mode) = 0;

    virtual ESlideshowControlState State() = 0;
    void SetState(ESlideshowControlState state);
    // An implementation must cope with being given the current state, since only SetState compares
    // first.
    virtual void SetStateForce(ESlideshowControlState state) = 0;
    // The number is cast without a range check, so it has to be 0, 1 or 2.
    void SetStateInt(int state) { SetState(ESlideshowControlState(state)); }
    void SetStateForceInt(int state) { SetStateForce(ESlideshowControlState(state)); }
    void Play() { SetState(ESlideshowControlState::Playing); }
    void Pause() { SetState(ESlideshowControlState::Paused); }
    void Stop() { SetState(ESlideshowControlState::Stopped); }
    void TogglePlayPause() { Toggle(ESlideshowControlState::Paused); }
    void TogglePlayStop() { Toggle(ESlideshowControlState::Stopped); }

    // This and the accessors below return the event itself, so a caller can raise it as well as
    // listen. The proxy relies on that when it forwards a control's events into its own.
    IntArgumentEvent& OnSlideUnsetInt() { return _onSlideUnsetInt; }
    SlideshowItemArgumentEvent& OnSlideUnset() { return _onSlideUnset; }
    IntArgumentEvent& OnSlideSetInt() { return _onSlideSetInt; }
    SlideshowItemArgumentEvent& OnSlideSet() { return _onSlideSet; }
    ESlideshowControlStateArgumentEvent& OnStateChanged() { return _onStateChanged; }
    SlideshowArgumentEvent& OnSlideshowGoingToChange() { return _onSlideshowGoingToChange; }
    SlideshowArgumentEvent& OnSlideshowChanged() { return _onSlideshowChanged; }
    FloatArgumentEvent& OnTimeChanged() { return _onTimeChanged; }
    /// The time spent on the slide, then its duration.
    FloatFloatArgumentEvent& TimeDurationChanged() { return _timeDurationChanged; }
    ESlideshowWrapModeArgumentEvent& OnWrapModeChanged() { return _onWrapModeChanged; }

    static void Describe(platform::TypeBuilder<SlideshowPlayer>& type);

private:
    // The argument is the state to take if the show is playing; otherwise it starts to play.
    void Toggle(ESlideshowControlState whenPlaying);

    IntArgumentEvent _onSlideUnsetInt;
    SlideshowItemArgumentEvent _onSlideUnset;
    IntArgumentEvent _onSlideSetInt;
    SlideshowItemArgumentEvent _onSlideSet;
    ESlideshowControlStateArgumentEvent _onStateChanged;
    SlideshowArgumentEvent _onSlideshowGoingToChange;
    SlideshowArgumentEvent _onSlideshowChanged;
    FloatArgumentEvent _onTimeChanged;
    FloatFloatArgumentEvent _timeDurationChanged;
    ESlideshowWrapModeArgumentEvent _onWrapModeChanged;
};

}
