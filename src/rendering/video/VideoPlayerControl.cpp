#include "rendering/video/VideoPlayerControl.h"

#include "platform/base/Enum.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Strings.h"
#include "platform/video/VideoPlayer.h"

#include <filesystem>
#include <limits>
#include <utility>

namespace orvanta {

namespace {

bool LocalFileExists(const std::string& address) {
    constexpr std::string_view kFileScheme = "file://";
    const bool hasScheme = platform::Strings::ToLower(address).starts_with(kFileScheme);
    try {
        return std::filesystem::is_regular_file(address.substr(hasScheme ? kFileScheme.size() : 0));
    } catch (const std::filesystem::filesystem_error& failure) {
        Log::Warning("[VideoPlayerControl.URL] Exception: {}", failure.what());
        return false;
    }
}

}

void VideoPlayerControl::SetVideoPlayer(platform::VideoPlayer* value) {
    if (value != _videoPlayer) {
        Unregister();
        _videoPlayer = value;
        Register();
    }
}

void VideoPlayerControl::Register() {
    if (_videoPlayer) {
        _videoPlayer->PrepareCompleted().AddOnce(this, &VideoPlayerControl::HandlePrepareCompleted);
        _videoPlayer->SeekCompleted().AddOnce(this, &VideoPlayerControl::HandleSeekCompleted);
        _videoPlayer->Started().AddOnce(this, &VideoPlayerControl::HandleStarted);
        _videoPlayer->ErrorReceived().AddOnce(this, &VideoPlayerControl::HandleErrorReceived);
        _videoPlayer->LoopPointReached().AddOnce(this, &VideoPlayerControl::HandleLoopPointReached);
    }
}

void VideoPlayerControl::Unregister() {
    if (_videoPlayer) {
        platform::StopListening(this, _videoPlayer->PrepareCompleted(),
                                _videoPlayer->SeekCompleted(), _videoPlayer->Started(),
                                _videoPlayer->ErrorReceived(), _videoPlayer->LoopPointReached());
    }
}

void VideoPlayerControl::SetState(VideoPlayerState value) {
    if (!_videoPlayer || std::exchange(_state, value) == value) {
        return;
    }
    if (value == VideoPlayerState::Play) {
        _videoPlayer->Play();
    } else if (value == VideoPlayerState::Pause) {
        _videoPlayer->Pause();
    } else if (value == VideoPlayerState::Stop) {
        _videoPlayer->Stop();
        SetTimeForce(0);
        SetFrameForce(0);
    }
    if (value != VideoPlayerState::Unset) {
        SetEnabled(value == VideoPlayerState::Play);
    }
    _onStateChange.Raise(value);
}

void VideoPlayerControl::PlayIfReady() {
    if (!URL().empty() && _isReady) {
        Play();
    }
}

std::string VideoPlayerControl::URL() const {
    return _videoPlayer ? _videoPlayer->Url() : "";
}

void VideoPlayerControl::SetURL(const std::string& address) {
    if (!_videoPlayer) {
        return;
    }
    if (address == URL()) {
        _urlAlreadySet.Raise(address);
        return;
    }
    Stop();
    _isReady = false;
    if (_localFileExistsCheck && !LocalFileExists(address)) {
        HandleErrorReceived(_videoPlayer, "File not found: " + address);
        return;
    }
    _videoPlayer->SetUrl(address);
    Log::Info("[VideoPlayerControl.URL] url: {}", address);
    _onPrepareBegin.Raise(address);
    _videoPlayer->Prepare();
}

float VideoPlayerControl::Time() const {
    return _videoPlayer ? static_cast<float>(_videoPlayer->Time()) : 0;
}

void VideoPlayerControl::SetTime(float seconds) {
    if (seconds != Time()) {
        SetTimeForce(seconds);
    }
}

void VideoPlayerControl::SetTimeForce(float seconds) {
    if (_videoPlayer) {
        _videoPlayer->SetTime(seconds);
        _fTimeLast = seconds;
        _onTimeChanged.Raise(seconds);
    }
}

std::int64_t VideoPlayerControl::Frame() const {
    return _videoPlayer ? _videoPlayer->Frame() : 0;
}

void VideoPlayerControl::SetFrame(std::int64_t frame) {
    if (frame != Frame()) {
        SetFrameForce(frame);
    }
}

void VideoPlayerControl::SetFrameForce(std::int64_t frame) {
    if (_videoPlayer) {
        _videoPlayer->SetFrame(frame);
        _frameLast = frame;
        _onFrameChanged.Raise(frame);
    }
}

void VideoPlayerControl::SeekTimeRelative(float seconds) {
    if (_videoPlayer) {
        const float target = Time() + seconds;
        _onSeekTime.Raise(target);
        SetTime(target);
    }
}

void VideoPlayerControl::SeekFrameRelative(std::int64_t frames) {
    if (_videoPlayer) {
        // A step too far for any video ends at the first or last frame there can be.
        std::int64_t target = 0;
        if (__builtin_add_overflow(Frame(), frames, &target)) {
            target = frames > 0 ? std::numeric_limits<std::int64_t>::max()
                                : std::numeric_limits<std::int64_t>::min();
        }
        _onSeekFrame.Raise(target);
        SetFrame(target);
    }
}

void VideoPlayerControl::HandleRendertextureDiscarded() {
    if (_videoPlayer) {
        _videoPlayer->SetTarget(nullptr);
    }
}

void VideoPlayerControl::Update() {
    if (!_videoPlayer) {
        SetEnabled(false);
        return;
    }
    ReportPosition();
    if (_videoPlayer->IsPlaying()) {
        Play();
    } else if (_state == VideoPlayerState::Unset || _state == VideoPlayerState::Play) {
        Pause();
    }
}

void VideoPlayerControl::Deactivated() {
    if (_state == VideoPlayerState::Play) {
        Pause();
    }
}

void VideoPlayerControl::ReportPosition() {
    if (std::exchange(_fTimeLast, Time()) != Time()) {
        _onTimeChanged.Raise(Time());
    }
    if (std::exchange(_frameLast, Frame()) != Frame()) {
        _onFrameChanged.Raise(Frame());
    }
}

void VideoPlayerControl::HandlePrepareCompleted() {
    _isReady = _videoPlayer && _videoPlayer->IsPrepared();
    _onPrepareCompleted.Raise(_videoPlayer);
    if (_bAutoPlayAfterLoad) {
        Play();
    }
}

void VideoPlayerControl::HandleStarted() {
    _state = VideoPlayerState::Play;
    SetEnabled(true);
    _onStateChange.Raise(VideoPlayerState::Play);
}

void VideoPlayerControl::HandleErrorReceived(platform::VideoPlayer* player,
                                             const std::string& message) {
    Log::Error("[VideoPlayerControl.HandleErrorReceived] {}", message);
    _isReady = false;
    _errorReceived.Raise(player);
}

void VideoPlayerControl::HandleLoopPointReached() {
    Log::Info("[VideoPlayerControl.HandleLoopPointReached] loop: {}", EnumName(_loop));
    if (_loop == VideoPlayerLoop::Pause) {
        Pause();
    } else if (_loop == VideoPlayerLoop::Stop) {
        Stop();
    } else if (_loop == VideoPlayerLoop::Repeat) {
        SetTime(0);
    }
    _loopPointReached.Raise(_videoPlayer);
}

void VideoPlayerControl::Describe(platform::TypeBuilder<VideoPlayerControl>& type) {
    type.Field("_videoPlayer", &VideoPlayerControl::_videoPlayer)
        .Field("_bAutoPlayAfterLoad", &VideoPlayerControl::_bAutoPlayAfterLoad)
        .Field("_loop", &VideoPlayerControl::_loop)
        .Field("_localFileExistsCheck", &VideoPlayerControl::_localFileExistsCheck)
        .Field("_onStateChange", &VideoPlayerControl::_onStateChange)
        .Field("_onTimeChanged", &VideoPlayerControl::_onTimeChanged)
        .Field("_onFrameChanged", &VideoPlayerControl::_onFrameChanged)
        .Field("_onSeekTime", &VideoPlayerControl::_onSeekTime)
        .Field("_onSeekFrame", &VideoPlayerControl::_onSeekFrame)
        .Field("_urlAlreadySet", &VideoPlayerControl::_urlAlreadySet)
        .Field("_onPrepareBegin", &VideoPlayerControl::_onPrepareBegin)
        .Field("_onPrepareCompleted", &VideoPlayerControl::_onPrepareCompleted)
        .Field("_errorReceived", &VideoPlayerControl::_errorReceived)
        .Field("_loopPointReached", &VideoPlayerControl::_loopPointReached)
        .Property("VideoPlayer", &VideoPlayerControl::VideoPlayer,
                  &VideoPlayerControl::SetVideoPlayer)
        .Property("State", &VideoPlayerControl::State, &VideoPlayerControl::SetState)
        .Property("URL", &VideoPlayerControl::URL, &VideoPlayerControl::SetURL)
        .Property("AutoPlayAfterLoad", &VideoPlayerControl::AutoPlayAfterLoad,
                  &VideoPlayerControl::SetAutoPlayAfterLoad)
        .Property("Time", &VideoPlayerControl::Time, &VideoPlayerControl::SetTime)
        .Property("Frame", &VideoPlayerControl::Frame, &VideoPlayerControl::SetFrame)
        .Property("IsReady", &VideoPlayerControl::IsReady)
        .Handler("TimeForce", &VideoPlayerControl::SetTimeForce)
        .Handler("FrameForce", &VideoPlayerControl::SetFrameForce)
        .Handler("Register", &VideoPlayerControl::Register)
        .Handler("Unregister", &VideoPlayerControl::Unregister)
        .Handler("Play", &VideoPlayerControl::Play)
        .Handler("Pause", &VideoPlayerControl::Pause)
        .Handler("Stop", &VideoPlayerControl::Stop)
        .Handler("PlayIfReady", &VideoPlayerControl::PlayIfReady)
        .Handler("SeekTimeRelative", &VideoPlayerControl::SeekTimeRelative)
        .Handler("SeekFrameRelative", &VideoPlayerControl::SeekFrameRelative)
        .Handler("HandleRendertextureDiscarded", &VideoPlayerControl::HandleRendertextureDiscarded);
}

}
