/*
 * Breaks slideshow events down into simpler ones: a state into a number or an event of its own, a
 * number into a state, a slideshow into its slide count, a slide into its duration and title. Each
 * handler raises its events at once and stores nothing. Describe registers the handlers and events
 * by name, which is how they get wired together.
 */
#include "content_framework/slideshow/SlideshowEventWrappers.h"

#include "platform/reflect/TypeBuilder.h"

#include <algorithm>

namespace orvanta {

// The number goes out before the state's own event. With the table {10, Playing}, {20, Paused},
// Playing raises 10 and then _onStatePlaying, while Stopped leaves early. Without _onInt the table
// is not consulted, and the state's own event goes out in any case.
void ESlideshowControlStateArgumentEventWrapper::HandleESlideshowControlState(State state) {
    if (_onInt) {
        // The first match wins if a state is listed twice.
        const auto item =
            std::ranges::find_if(_items, [&](const auto& pair) { return pair.Value() == state; });
        if (_items.empty()) {
            // By the order of the enum, Stopped gives 0, Playing 1 and Paused 2.
            _onInt->Raise(static_cast<int>(state));
        } else if (item != _items.end()) {
            _onInt->Raise(item->Key());
        } else {
            return;
        }
    }

    switch (state) {
        case State::Paused:
            _onStatePaused.Raise();
            break;
        case State::Playing:
            _onStatePlaying.Raise();
            break;
        case State::Stopped:
            _onStateStopped.Raise();
            break;
    }
}

// The way back raises only _onState, not the events of the single states, and does not depend on
// _onInt. A number that a filled table lacks raises nothing; with an empty table 1 becomes
// Playing.
void ESlideshowControlStateArgumentEventWrapper::HandleInt(int value) {
    const auto item =
        std::ranges::find_if(_items, [&](const auto& pair) { return pair.Key() == value; });
    if (_items.empty()) {
        _onState.Raise(static_cast<State>(value));
    } else if (item != _items.end()) {
        _onState.Raise(item->Value());
    }
}

// Null raises nothing, so listeners keep the last count they were given.
void SlideshowArgumentEventWrapper::HandleSlideshow(Slideshow* slideshow) {
    if (slideshow) {
        _onSlideCountChanged.Raise(slideshow->SlideCount());
    }
}

// The duration goes first, so a listener to the title can count on it being out already.
void SlideshowItemArgumentEventWrapper::HandleSlideshowItem(const Slideshow::SlideshowItem& slide) {
    _onDuration.Raise(slide.Duration());
    _onTitle.Raise(slide.Title());
}

void ESlideshowControlStateArgumentEventWrapper::Describe(
    platform::TypeBuilder<ESlideshowControlStateArgumentEventWrapper>& type) {
    type.Field("_items", &ESlideshowControlStateArgumentEventWrapper::_items)
        .Field("_onInt", &ESlideshowControlStateArgumentEventWrapper::_onInt)
        .Field("_onStatePlaying", &ESlideshowControlStateArgumentEventWrapper::_onStatePlaying)
        .Field("_onStatePaused", &ESlideshowControlStateArgumentEventWrapper::_onStatePaused)
        .Field("_onStateStopped", &ESlideshowControlStateArgumentEventWrapper::_onStateStopped)
        .Field("_onState", &ESlideshowControlStateArgumentEventWrapper::_onState)
        .Handler("HandleESlideshowControlState",
                 &ESlideshowControlStateArgumentEventWrapper::HandleESlideshowControlState)
        .Handler("HandleInt", &ESlideshowControlStateArgumentEventWrapper::HandleInt);
}

void SlideshowArgumentEventWrapper::Describe(
    platform::TypeBuilder<SlideshowArgumentEventWrapper>& type) {
    type.Field("_onSlideCountChanged", &SlideshowArgumentEventWrapper::_onSlideCountChanged)
        .Handler("HandleSlideshow", &SlideshowArgumentEventWrapper::HandleSlideshow);
}

void SlideshowItemArgumentEventWrapper::Describe(
    platform::TypeBuilder<SlideshowItemArgumentEventWrapper>& type) {
    type.Field("_onDuration", &SlideshowItemArgumentEventWrapper::_onDuration)
        .Field("_onTitle", &SlideshowItemArgumentEventWrapper::_onTitle)
        .Handler("HandleSlideshowItem", &SlideshowItemArgumentEventWrapper::HandleSlideshowItem);
}

}
