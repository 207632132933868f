/*
 * Declares a slideshow player with no slides or timer of its own: its overrides relay to the one
 * control it refers to, and its inherited events echo that control's.
 */
#pragma once

#include "content_framework/slideshow/SlideshowPlayer.h"
#include "platform/base/Ref.h"

namespace orvanta {

class Slideshow;
class SlideshowControl;

/// Drives and echoes the scene's slideshow control, which it looks up on first use.
class SlideshowControlProxy final : public SlideshowPlayer {
public:
    // May search the scene and link events, so even a plain query can have this effect.
    SlideshowControl* SlideshowControlCache();
    void SetSlideshowControlCache(SlideshowControl* control);

    void SetSlideshow(Slideshow* slideshow) override;
    int SlideIndex() override;
    void SetSlideIndex(int index) override;
    void SetSlideIndexForce(int index) override;
    void SetSlideIndexSilent(int index) override;
    void ChangeSlideIndexRelativeWrapRepeat(int offset) override;
    ESlideshowWrapMode WrapMode() override;
    void SetWrapMode(ESlideshowWrapMode mode) override;
    ESlideshowControlState State() override;
    void SetStateForce(ESlideshowControlState state) override;

    // Takes the proxy's links off the control, which may well outlive it.
    void Removed() override { SetSlideshowControlCache(nullptr); }

    static void Describe(platform::TypeBuilder<SlideshowControlProxy>& type);

private:
    template <class Value>
    void Send(void (SlideshowPlayer::*command)(Value), Value value);

    // Change it only through the setter, as the event links must match it.
    Ref<SlideshowControl> _slideshowControlCache;
};

}
