#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Time.h"
#include "platform/video/MediaTrack.h"
#include "platform/video/SoundOutput.h"
#include "platform/video/VideoStream.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvanta::platform {

class RenderTexture;
class Texture2D;
class Texture;
struct WiredOrigin;

/// Plays a file or an http(s) address into a texture, with its sound. It prepares in the
/// background and reports from its own update, so it works only while it is active; deactivating
/// it closes the file.
class VideoPlayer final : public Component {
public:
    enum class TimeReference { Internal, External };

    VideoPlayer();
    ~VideoPlayer() override;

    /// Another address closes the present one.
    const std::string& Url() const { return _url; }
    void SetUrl(const std::string& value);
    bool Looping() const { return _looping; }
    void SetLooping(bool value) { _looping = value; }

    void Prepare();
    bool IsPrepared() const { return _info.has_value(); }
    /// Prepares first if need be, and starts over at the end. It reads as playing at once.
    void Play();
    void Pause();
    /// Pauses and goes back to the start.
    void Stop();
    bool IsPlaying() const { return _playing; }

    /// In seconds. Setting it seeks.
    double Time() const { return _time; }
    void SetTime(double value);
    std::int64_t Frame() const;
    void SetFrame(std::int64_t frame);
    /// All zero until prepared.
    VideoInfo Info() const { return _info.value_or(VideoInfo()); }

    /// With the external reference, playback advances as much as the time given to
    /// SetExternalTime does, instead of with the frames.
    TimeReference Reference() const { return _reference; }
    void SetReference(TimeReference value) { _reference = value; }
    void SetExternalTime(double seconds);

    /// Null until prepared.
    Texture* GetTexture() const;
    /// Also receives each picture, when set.
    RenderTexture* Target() const { return _target; }
    void SetTarget(RenderTexture* value);

    Event<VideoPlayer*>& PrepareCompleted() { return _prepareCompleted; }
    Event<VideoPlayer*>& Started() { return _started; }
    Event<VideoPlayer*>& SeekCompleted() { return _seekCompleted; }
    /// Playback ends after this, unless the player is looping or a listener seeks.
    Event<VideoPlayer*>& LoopPointReached() { return _loopPointReached; }
    /// Without a listener the message is logged as an error.
    Event<VideoPlayer*, std::string>& ErrorReceived() { return _errorReceived; }
    /// Carries null when the file is closed.
    Event<Texture*>& TextureChanged() { return _textureChanged; }

    void Update() override;
    /// Closes the file. A preparation that was under way is reported as completed, unprepared, so
    /// that whoever waits for it goes on.
    void Deactivated() override;

    static void Describe(platform::TypeBuilder<VideoPlayer>& type);

private:
    void Close();
    void Fail(const std::string& message);
    void CompletePreparation();
    void Advance();
    void ShowDuePicture();
    void ReachEnd();
    void Seek(double time);
    bool IsWaiting() const { return _stream && (!_info || _startPending || _seeking); }

    std::string _url;
    bool _looping = false;
    TimeReference _reference = TimeReference::Internal;
    Shared<RenderTexture> _target;
    Event<VideoPlayer*> _prepareCompleted;
    Event<VideoPlayer*> _started;
    Event<VideoPlayer*> _seekCompleted;
    Event<VideoPlayer*> _loopPointReached;
    Event<VideoPlayer*, std::string> _errorReceived;
    Event<Texture*> _textureChanged;

    std::unique_ptr<VideoStream> _stream;
    std::unique_ptr<SoundOutput> _sound;
    std::optional<VideoInfo> _info;
    Shared<Texture2D> _texture;
    double _time = 0;
    std::optional<double> _externalTime;
    double _externalStep = 0;
    bool _playing = false;
    bool _startPending = false;
    bool _seeking = false;
    /// The wired calls that asked for what the update answers later: preparing, starting or
    /// seeking. Its reports go on from them, so that a listener which asks again is bounded as a
    /// loop. Released once nothing is waiting.
    std::shared_ptr<const WiredOrigin> _waiting;
};

}
