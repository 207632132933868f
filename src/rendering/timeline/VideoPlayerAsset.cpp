#include "rendering/timeline/VideoPlayerAsset.h"

#include "core/io/FileIOHelper.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"

namespace orvanta {

float VideoPlayerBehaviour::TimeEpsilon() {
    constexpr float kLargest = 0.01f;
    return std::min(kLargest, platform::Time::UnscaledDelta());
}

void VideoPlayerBehaviour::Register() {
    if (VideoPlayer) {
        VideoPlayer->PrepareCompleted().AddOnce(this,
                                                &VideoPlayerBehaviour::HandlePrepareCompleted);
    }
}

void VideoPlayerBehaviour::Unregister() {
    if (VideoPlayer) {
        VideoPlayer->PrepareCompleted().RemoveAll(this);
    }
}

void VideoPlayerBehaviour::Started(const platform::ClipMoment& moment) {
    if (!VideoPlayer) {
        return;
    }
    _isActive = true;
    _startTimeOffset = static_cast<float>(moment.time);
    VideoPlayer->SetReference(platform::VideoPlayer::TimeReference::External);
    if (VideoPlayer->Url() == URL) {
        Log::Info("[VideoPlayerBehaviour] The address was already set: {}", URL);
        VideoPlayer->SetTime(StartTimeModified());
        VideoPlayer->Play();
    } else {
        VideoPlayer->SetUrl(URL);
        VideoPlayer->Prepare();
    }
}

void VideoPlayerBehaviour::Process(const platform::ClipMoment& moment) {
    if (VideoPlayer && VideoPlayer->IsPlaying()) {
        VideoPlayer->SetExternalTime(moment.time);
    }
}

void VideoPlayerBehaviour::Stopped(const platform::ClipMoment& moment) {
    _isActive = false;
    if (!VideoPlayer) {
        return;
    }
    if (moment.time + TimeEpsilon() < moment.duration) {
        VideoPlayer->Pause();
        return;
    }
    VideoPlayer->Stop();
    if (ClearTexture && RenderTextureFromResolution) {
        RenderTextureFromResolution->ClearRenderTexture(ClearColor);
    }
}

void VideoPlayerBehaviour::HandlePrepareCompleted() {
    // Whether it plays now is up to the player's owner.
    if (_isActive && VideoPlayer) {
        VideoPlayer->SetTime(StartTimeModified());
    }
}

std::unique_ptr<platform::ClipBehaviour> VideoPlayerAsset::CreateBehaviour() const {
    const OptionalText mapped = _videoPlayerUrls ? _videoPlayerUrls->GetURL(_id) : std::nullopt;
    auto behaviour = std::make_unique<VideoPlayerBehaviour>();
    behaviour->VideoPlayer = _videoPlayer;
    behaviour->URL = FileIOHelper::ToLocalPath(mapped.value_or(_id));
    behaviour->StartTime = _startTime;
    behaviour->RenderTextureFromResolution = _renderTextureFromResolution;
    behaviour->ClearTexture = _clearTexture;
    behaviour->ClearColor = _clearColor;
    behaviour->Register();
    return behaviour;
}

void VideoPlayerAsset::Describe(platform::TypeBuilder<VideoPlayerAsset>& type) {
    type.Base<platform::ClipAsset>()
        .Field("_videoPlayer", &VideoPlayerAsset::_videoPlayer)
        .Field("_videoPlayerUrls", &VideoPlayerAsset::_videoPlayerUrls)
        .Field("_id", &VideoPlayerAsset::_id)
        .Field("_startTime", &VideoPlayerAsset::_startTime)
        .Field("_renderTextureFromResolution", &VideoPlayerAsset::_renderTextureFromResolution)
        .Field("_clearTexture", &VideoPlayerAsset::_clearTexture)
        .Field("_clearColor", &VideoPlayerAsset::_clearColor);
}

}
