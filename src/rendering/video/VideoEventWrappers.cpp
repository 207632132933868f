#include "rendering/video/VideoEventWrappers.h"

#include "core/lifecycle/ResolutionExtended.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/video/MediaTrack.h"
#include "platform/video/VideoPlayer.h"

namespace orvanta {

void VideoPlayerStateArgumentEventWrapper::HandleState(VideoPlayerControl::VideoPlayerState state) {
    using enum VideoPlayerControl::VideoPlayerState;
    if (state == Play) {
        _onPlay.Raise();
    } else if (state == Pause) {
        _onPause.Raise();
    } else if (state == Stop) {
        _onStop.Raise();
    }
}

void VideoPlayerArgumentEventWrapper::HandleVideoPlayer(platform::VideoPlayer* player) {
    if (!player) {
        return;
    }
    const platform::VideoInfo video = player->Info();
    if (player->GetTexture()) {
        _onResolutionChanged.Raise(ResolutionExtended(video.width, video.height, false));
        _onResolutionAspectRatioChanged.Raise(static_cast<float>(video.width) /
                                              static_cast<float>(video.height));
    }
    _onFrameCountChanged.Raise(video.frameCount);
    _onFramerateChanged.Raise(video.frameRate);
    _onDurationChanged.Raise(video.frameRate > 0
                                 ? static_cast<float>(video.frameCount) / video.frameRate
                                 : static_cast<float>(video.duration));
}

void VideoPlayerStateArgumentEventWrapper::Describe(
    platform::TypeBuilder<VideoPlayerStateArgumentEventWrapper>& type) {
    type.Field("_onPlay", &VideoPlayerStateArgumentEventWrapper::_onPlay)
        .Field("_onPause", &VideoPlayerStateArgumentEventWrapper::_onPause)
        .Field("_onStop", &VideoPlayerStateArgumentEventWrapper::_onStop)
        .Handler("HandleState", &VideoPlayerStateArgumentEventWrapper::HandleState);
}

void VideoPlayerArgumentEventWrapper::Describe(
    platform::TypeBuilder<VideoPlayerArgumentEventWrapper>& type) {
    type.Field("_onDurationChanged", &VideoPlayerArgumentEventWrapper::_onDurationChanged)
        .Field("_onFrameCountChanged", &VideoPlayerArgumentEventWrapper::_onFrameCountChanged)
        .Field("_onFramerateChanged", &VideoPlayerArgumentEventWrapper::_onFramerateChanged)
        .Field("_onResolutionChanged", &VideoPlayerArgumentEventWrapper::_onResolutionChanged)
        .Field("_onResolutionAspectRatioChanged",
               &VideoPlayerArgumentEventWrapper::_onResolutionAspectRatioChanged)
        .Handler("HandleVideoPlayer", &VideoPlayerArgumentEventWrapper::HandleVideoPlayer);
}

}
