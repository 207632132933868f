#pragma once

#include "content_framework/slideshow/Slideshow.h"
#include "content_framework/slideshow/SlideshowControl.h"
#include "core/event/ArgumentEvents.h"
#include "core/values/Pair.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace orvanta {

/// Translates between slideshow states and numbers, by a table or else by their own values.
class ESlideshowControlStateArgumentEventWrapper final : public platform::Component {
public:
    using State = SlideshowControl::ESlideshowControlState;
    using PairIntESlideshowControlState = Pair<int, State>;

    void HandleESlideshowControlState(State state);
    void HandleInt(int value);

    static void Describe(platform::TypeBuilder<ESlideshowControlStateArgumentEventWrapper>& type);

private:
    std::vector<PairIntESlideshowControlState> _items;
    /// There when scene data gives it, even with no listener; a state that the table lacks then
    /// raises nothing at all.
    std::optional<IntArgumentEvent> _onInt;
    Event<> _onStatePlaying;
    Event<> _onStatePaused;
    Event<> _onStateStopped;
    SlideshowControl::ESlideshowControlStateArgumentEvent _onState;
};

class SlideshowArgumentEventWrapper final : public platform::Component {
public:
    void HandleSlideshow(Slideshow* slideshow);

    static void Describe(platform::TypeBuilder<SlideshowArgumentEventWrapper>& type);

private:
    IntArgumentEvent _onSlideCountChanged;
};

class SlideshowItemArgumentEventWrapper final : public platform::Component {
public:
    void HandleSlideshowItem(const Slideshow::SlideshowItem& slide);

    static void Describe(platform::TypeBuilder<SlideshowItemArgumentEventWrapper>& type);

private:
    FloatArgumentEvent _onDuration;
    StringArgumentEvent _onTitle;
};

}
