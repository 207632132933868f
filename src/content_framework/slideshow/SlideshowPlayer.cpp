/*
 * Holds the state logic shared by the players, built on the virtual State and SetStateForce alone.
 * Play, Pause, Stop and SetStateInt pass through SetState, which filters out repeats, while the
 * toggles go straight to the forced call. Describe registers the events, properties and commands
 * on the base, so a derived class gets them by naming it as its base.
 */
#include "content_framework/slideshow/SlideshowPlayer.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

// Play on a show that is already playing ends here, without reaching SetStateForce.
void SlideshowPlayer::SetState(ESlideshowControlState state) {
    if (state != State()) {
        SetStateForce(state);
    }
}

// Paused and Stopped both lead to Playing, so TogglePlayPause also starts a stopped show. The
// forced call needs no check, as the target differs from the state just read: the callers pass
// only Paused or Stopped.
void SlideshowPlayer::Toggle(ESlideshowControlState whenPlaying) {
    const bool playing = State() == ESlideshowControlState::Playing;
    SetStateForce(playing ? whenPlaying : ESlideshowControlState::Playing);
}

void SlideshowPlayer::Describe(platform::TypeBuilder<SlideshowPlayer>& type) {
    // The State property takes the filtered setter; StateForce and StateForceInt are the ways
    // round the filter.
    type.Field("_onSlideUnsetInt", &SlideshowPlayer::_onSlideUnsetInt)
        .Field("_onSlideUnset", &SlideshowPlayer::_onSlideUnset)
        .Field("_onSlideSetInt", &SlideshowPlayer::_onSlideSetInt)
        .Field("_onSlideSet", &SlideshowPlayer::_onSlideSet)
        .Field("_onStateChanged", &SlideshowPlayer::_onStateChanged)
        .Field("_onSlideshowGoingToChange", &SlideshowPlayer::_onSlideshowGoingToChange)
        .Field("_onSlideshowChanged", &SlideshowPlayer::_onSlideshowChanged)
        .Field("_onTimeChanged", &SlideshowPlayer::_onTimeChanged)
        .Field("_timeDurationChanged", &SlideshowPlayer::_timeDurationChanged)
        .Field("_onWrapModeChanged", &SlideshowPlayer::_onWrapModeChanged)
        .Property("SlideIndex", &SlideshowPlayer::SlideIndex, &SlideshowPlayer::SetSlideIndex)
        .Property("State", &SlideshowPlayer::State, &SlideshowPlayer::SetState)
        .Property("WrapMode", &SlideshowPlayer::WrapMode, &SlideshowPlayer::SetWrapMode)
        .Handler("Slideshow", &SlideshowPlayer::SetSlideshow)
        .Handler("SlideIndexForce", &SlideshowPlayer::SetSlideIndexForce)
        .Handler("SlideIndexSilent", &SlideshowPlayer::SetSlideIndexSilent)
        .Handler("StateForce", &SlideshowPlayer::SetStateForce)
        .Handler("StateInt", &SlideshowPlayer::SetStateInt)
        .Handler("StateForceInt", &SlideshowPlayer::SetStateForceInt)
        .Handler("Play", &SlideshowPlayer::Play)
        .Handler("Pause", &SlideshowPlayer::Pause)
        .Handler("Stop", &SlideshowPlayer::Stop)
        .Handler("TogglePlayPause", &SlideshowPlayer::TogglePlayPause)
        .Handler("TogglePlayStop", &SlideshowPlayer::TogglePlayStop)
        .Handler("ChangeSlideIndexRelative", &SlideshowPlayer::ChangeSlideIndexRelative)
        .Handler("ChangeSlideIndexRelativeWrapRepeat",
                 &SlideshowPlayer::ChangeSlideIndexRelativeWrapRepeat);
}

}
