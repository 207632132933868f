#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/scene/Component.h"
#include "rendering/video/VideoPlayerState.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvanta {

namespace platform {
class VideoPlayer;
}

/// A state machine with scene events around one video player. Scene wiring calls Register.
class VideoPlayerControl final : public platform::Component {
public:
    using VideoPlayerState = orvanta::VideoPlayerState;
    /// What happens at the end.
    enum class VideoPlayerLoop { Unset, Pause, Stop, Repeat };

    using VideoPlayerStateArgumentEvent = Event<VideoPlayerState>;
    using VideoPlayerArgumentEvent = Event<platform::VideoPlayer*>;

    platform::VideoPlayer* VideoPlayer() const { return _videoPlayer; }
    void SetVideoPlayer(platform::VideoPlayer* value);
    void Register();
    void Unregister();

    VideoPlayerState State() const { return _state; }
    void SetState(VideoPlayerState value);
    void Play() { SetState(VideoPlayerState::Play); }
    void Pause() { SetState(VideoPlayerState::Pause); }
    void Stop() { SetState(VideoPlayerState::Stop); }
    void PlayIfReady();

    std::string URL() const;
    /// Stops, and prepares the address.
    void SetURL(const std::string& address);
    bool IsReady() const { return _isReady; }
    bool AutoPlayAfterLoad() const { return _bAutoPlayAfterLoad; }
    void SetAutoPlayAfterLoad(bool value) { _bAutoPlayAfterLoad = value; }

    /// In seconds.
    float Time() const;
    void SetTime(float seconds);
    void SetTimeForce(float seconds);
    std::int64_t Frame() const;
    void SetFrame(std::int64_t frame);
    void SetFrameForce(std::int64_t frame);
    void SeekTimeRelative(float seconds);
    void SeekFrameRelative(std::int64_t frames);

    void HandleRendertextureDiscarded();

    VideoPlayerStateArgumentEvent& StateChange() { return _onStateChange; }
    FloatArgumentEvent& TimeChanged() { return _onTimeChanged; }
    LongArgumentEvent& FrameChanged() { return _onFrameChanged; }
    FloatArgumentEvent& SeekTime() { return _onSeekTime; }
    LongArgumentEvent& SeekFrame() { return _onSeekFrame; }
    StringArgumentEvent& UrlAlreadySet() { return _urlAlreadySet; }
    StringArgumentEvent& PrepareBegin() { return _onPrepareBegin; }
    VideoPlayerArgumentEvent& PrepareCompleted() { return _onPrepareCompleted; }
    VideoPlayerArgumentEvent& ErrorReceived() { return _errorReceived; }
    VideoPlayerArgumentEvent& LoopPointReached() { return _loopPointReached; }

    /// Follows the player; the component is enabled only while there is something to follow.
    void Update() override;
    /// Nothing plays while the control is off, and a player on its object closes the file: a
    /// video that plays is paused.
    void Deactivated() override;
    void Removed() override { Unregister(); }

    static void Describe(platform::TypeBuilder<VideoPlayerControl>& type);

private:
    void ReportPosition();
    void HandlePrepareCompleted();
    void HandleSeekCompleted() { ReportPosition(); }
    void HandleStarted();
    void HandleErrorReceived(platform::VideoPlayer* player, const std::string& message);
    void HandleLoopPointReached();

    Ref<platform::VideoPlayer> _videoPlayer;
    bool _bAutoPlayAfterLoad = true;
    VideoPlayerLoop _loop = VideoPlayerLoop::Unset;
    bool _localFileExistsCheck = false;
    VideoPlayerStateArgumentEvent _onStateChange;
    FloatArgumentEvent _onTimeChanged;
    LongArgumentEvent _onFrameChanged;
    FloatArgumentEvent _onSeekTime;
    LongArgumentEvent _onSeekFrame;
    StringArgumentEvent _urlAlreadySet;
    StringArgumentEvent _onPrepareBegin;
    VideoPlayerArgumentEvent _onPrepareCompleted;
    VideoPlayerArgumentEvent _errorReceived;
    VideoPlayerArgumentEvent _loopPointReached;
    std::optional<float> _fTimeLast;
    std::optional<std::int64_t> _frameLast;
    VideoPlayerState _state = VideoPlayerState::Unset;
    bool _isReady = false;
};

}
