#pragma once

#include "content_framework/slideshow/Slideshow.h"
#include "content_framework/slideshow/SlideshowPlayer.h"
#include "core/event/ArgumentEvents.h"
#include "platform/base/Ref.h"
#include "platform/scene/Routine.h"

namespace orvanta {

/// Shows one slide at a time and advances while it is playing. The index is -1 until the first
/// slide is set.
class SlideshowControl final : public SlideshowPlayer {
public:
    orvanta::Slideshow* Slideshow() const { return _slideshow; }
    void SetSlideshow(orvanta::Slideshow* slideshow) override;

    int SlideIndex() override { return _iSlideIndex; }
    void SetSlideIndex(int index) override;
    void SetSlideIndexForce(int index) override;
    void SetSlideIndexSilent(int index) override;
    void ChangeSlideIndexRelativeWrapRepeat(int offset) override;

    ESlideshowWrapMode WrapMode() override { return _wrapMode; }
    void SetWrapMode(ESlideshowWrapMode mode) override;

    ESlideshowControlState State() override { return _slideshowControlState; }
    void SetStateForce(ESlideshowControlState state) override;

    void Activated() override;
    void Deactivated() override;

    static void Describe(platform::TypeBuilder<SlideshowControl>& type);

private:
    int Wrap(int index) const;
    void MoveTo(int wrappedIndex);
    void SetTime(float time);
    void StopTimer();
    void StartTimer();
    Routine RunTimer(float duration, float timeStart);

    Ref<orvanta::Slideshow> _slideshow;
    ESlideshowWrapMode _wrapMode = ESlideshowWrapMode::Repeat;
    bool _bResetTimeOnPlayResume = true;
    bool _bReSetSlideOnPlayResume = false;
    IntArgumentEvent _onIndexOutOfBounds;
    int _iSlideIndex = -1;
    ESlideshowControlState _slideshowControlState = ESlideshowControlState::Stopped;
    RoutineHandle _routine;
    /// Counts the timer's stops and starts, so that a start, and the timer itself, can tell that a
    /// listener changed it.
    unsigned _timerChanges = 0;
    float _fTime = -1;
    /// Whether a switching off cut the timer of a playing show short.
    bool _resumeOnActivation = false;
};

}
