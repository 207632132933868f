#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/scene/Component.h"
#include "rendering/video/VideoPlayerControl.h"

namespace orvanta {

namespace platform {
class VideoPlayer;
}

/// Splits a play state into one event for each; Unset raises none.
class VideoPlayerStateArgumentEventWrapper final : public platform::Component {
public:
    void HandleState(VideoPlayerControl::VideoPlayerState state);

    static void Describe(platform::TypeBuilder<VideoPlayerStateArgumentEventWrapper>& type);

private:
    Event<> _onPlay;
    Event<> _onPause;
    Event<> _onStop;
};

/// Announces a prepared video's size, frames and duration.
class VideoPlayerArgumentEventWrapper final : public platform::Component {
public:
    void HandleVideoPlayer(platform::VideoPlayer* player);

    static void Describe(platform::TypeBuilder<VideoPlayerArgumentEventWrapper>& type);

private:
    FloatArgumentEvent _onDurationChanged;
    ULongArgumentEvent _onFrameCountChanged;
    FloatArgumentEvent _onFramerateChanged;
    ResolutionExtendedArgumentEvent _onResolutionChanged;
    FloatArgumentEvent _onResolutionAspectRatioChanged;
};

}
