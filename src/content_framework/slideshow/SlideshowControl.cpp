#include "content_framework/slideshow/SlideshowControl.h"

#include "core/components/RoutineHelper.h"
#include "core/math/MathHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace orvanta {

void SlideshowControl::SetSlideshow(orvanta::Slideshow* slideshow) {
    if (slideshow == _slideshow) {
        return;
    }
    OnSlideshowGoingToChange().Raise(_slideshow);
    const ESlideshowControlState state = _slideshowControlState;
    StopTimer();
    Stop();
    SetSlideIndex(0);
    _slideshow = slideshow;
    OnSlideshowChanged().Raise(slideshow);
    SetSlideIndexForce(0);
    SetState(state);
}

void SlideshowControl::SetSlideIndex(int index) {
    if (Wrap(index) != _iSlideIndex) {
        SetSlideIndexForce(index);
    }
}

void SlideshowControl::SetSlideIndexForce(int index) {
    if (_slideshow) {
        auto& left = _slideshow->GetSlide(_iSlideIndex);
        left.InvokeOnUnset();
        OnSlideUnsetInt().Raise(_iSlideIndex);
        OnSlideUnset().Raise(left);
    }
    const bool outOfBounds = _slideshow && (index < 0 || index >= _slideshow->SlideCount());
    MoveTo(Wrap(index));
    if (!_slideshow) {
        return;
    }
    auto& shown = _slideshow->GetSlide(_iSlideIndex);
    shown.InvokeOnSet();
    OnSlideSetInt().Raise(_iSlideIndex);
    OnSlideSet().Raise(shown);
    if (outOfBounds) {
        _onIndexOutOfBounds.Raise(index);
    }
}

void SlideshowControl::SetSlideIndexSilent(int index) {
    if (Wrap(index) != _iSlideIndex) {
        MoveTo(Wrap(index));
    }
}

void SlideshowControl::ChangeSlideIndexRelativeWrapRepeat(int offset) {
    if (!_slideshow) {
        return;
    }
    // Scene data may step by any int; the sum is taken wide so that it cannot overflow.
    const std::int64_t sum = std::int64_t{_iSlideIndex} + offset;
    const std::int64_t count = _slideshow->SlideCount();
    SetSlideIndex(
        static_cast<int>(count > 0 ? (sum % count + count) % count
                                   : std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                              std::numeric_limits<int>::max())));
}

void SlideshowControl::SetWrapMode(ESlideshowWrapMode mode) {
    if (mode != _wrapMode) {
        _wrapMode = mode;
        OnWrapModeChanged().Raise(mode);
    }
}

void SlideshowControl::SetStateForce(ESlideshowControlState state) {
    _slideshowControlState = state;
    StopTimer();
    if (state == ESlideshowControlState::Stopped) {
        SetSlideIndex(0);
    } else if (state == ESlideshowControlState::Playing && _slideshow) {
        if (_bReSetSlideOnPlayResume) {
            const float time = _fTime;
            SetSlideIndexForce(_iSlideIndex);
            StopTimer();
            SetTime(time);
        }
        StartTimer();
    }
    OnStateChanged().Raise(_slideshowControlState);
}

// A show that plays goes round for as long as it is asked to: a timer that its object's switching
// off cut short starts again when the object is switched on.
void SlideshowControl::Activated() {
    if (std::exchange(_resumeOnActivation, false) &&
        _slideshowControlState == ESlideshowControlState::Playing) {
        StopTimer();
        StartTimer();
    }
}

void SlideshowControl::Deactivated() {
    _resumeOnActivation =
        !Owner().IsActiveInHierarchy() && _slideshowControlState == ESlideshowControlState::Playing;
}

int SlideshowControl::Wrap(int index) const {
    const int count = _slideshow ? _slideshow->SlideCount() : 1;
    return _wrapMode == ESlideshowWrapMode::Repeat ? MathHelper::Mod(index, count)
                                                   : std::clamp(index, 0, count - 1);
}

void SlideshowControl::MoveTo(int wrappedIndex) {
    _iSlideIndex = wrappedIndex;
    SetTime(0);
    StopTimer();
    StartTimer();
}

void SlideshowControl::SetTime(float time) {
    if (time == _fTime) {
        return;
    }
    _fTime = time;
    OnTimeChanged().Raise(time);
    TimeDurationChanged().Raise(time,
                                _slideshow ? _slideshow->GetSlide(_iSlideIndex).Duration() : -1);
}

void SlideshowControl::StopTimer() {
    _routine.Stop();
    ++_timerChanges;
}

void SlideshowControl::StartTimer() {
    if (!_slideshow || _slideshowControlState != ESlideshowControlState::Playing) {
        return;
    }
    const float duration = _slideshow->GetSlide(_iSlideIndex).Duration();
    const unsigned change = ++_timerChanges;
    RoutineHandle timer = RoutineHelper::StartRoutine(
        this, RunTimer(duration, _bResetTimeOnPlayResume ? 0 : _fTime), true);
    // A listener of the first step may have stopped this timer or started another (a timer that
    // is over at once starts that of the next slide); what it did holds.
    if (change != _timerChanges) {
        timer.Stop();
    } else if (timer) {
        _routine.Stop();
        _routine = timer;
    }
}

Routine SlideshowControl::RunTimer(float duration, float timeStart) {
    // A listener of the time may stop this timer or start another, and a stopped routine would
    // run on to its next wait: it ends as soon as it is no longer the one that was started last.
    const unsigned change = _timerChanges;
    SetTime(timeStart);
    if (change != _timerChanges) {
        co_return;
    }
    // Slides without a duration still take a frame each, or a show of them would never return.
    if (!(duration > 0)) {
        co_await NextFrame();
    }
    while (_fTime < duration) {
        SetTime(_fTime + platform::Time::Delta());
        if (change != _timerChanges) {
            co_return;
        }
        co_await NextFrame();
    }
    if (!_slideshow) {
        co_return;
    }
    if (_wrapMode == ESlideshowWrapMode::Repeat || _iSlideIndex < _slideshow->SlideCount() - 1) {
        SetSlideIndex(_iSlideIndex + 1);
    } else {
        Pause();
    }
}

void SlideshowControl::Describe(platform::TypeBuilder<SlideshowControl>& type) {
    type.Base<SlideshowPlayer>()
        .Field("_slideshow", &SlideshowControl::_slideshow)
        .Field("_wrapMode", &SlideshowControl::_wrapMode)
        .Field("_bResetTimeOnPlayResume", &SlideshowControl::_bResetTimeOnPlayResume)
        .Field("_bReSetSlideOnPlayResume", &SlideshowControl::_bReSetSlideOnPlayResume)
        .Field("_onIndexOutOfBounds", &SlideshowControl::_onIndexOutOfBounds);
}

}
