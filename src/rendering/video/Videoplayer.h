/*
 * Declares the full-screen movie player and the item that describes one video. Callers choose a
 * video through the SetVideo family and follow it through three events, for the texture, the state
 * and the time. The state, time and duration override are plain stored values: each setter raises
 * its event, and no code here measures the movie itself. A value of -1 stands for an unknown time
 * or duration throughout.
 */
#pragma once

#include "core/event/DelegatesBasicTypes.h"
#include "platform/scene/Component.h"

#include <string>

namespace orvanta {

namespace platform {
class Texture;
}

// Plain data for one video, filled through the fields that Describe registers.
struct VideoPlayerItem {
    std::string _sID;
    Shared<platform::Texture> _textureMovie;
    std::string _sMovieURL;
    /// A file of the packaged assets.
    std::string _sMovieStreamingAssetName;
    // Negative means no override; 0 would count as a real duration by the rule Duration follows.
    float _fDurationOverride = -1;

    static void Describe(platform::TypeBuilder<VideoPlayerItem>& type);
};

/// The older player, which hands a packaged file to the full-screen movie view. It cannot play a
/// movie texture, so its own transport controls have no effect.
class Videoplayer final : public platform::Component {
public:
    // The full-screen routine goes through Load, Play, Stop and End. Pause is reached only when a
    // caller passes it to SetMovieState.
    enum class EMovieState { None, Load, Play, Pause, Stop, End };
    // SetVideoURL only asks whether this is DefaultPlayer, so the two system kinds behave alike
    // there.
    enum class EMoviePlaybackType {
        DefaultPlayer,
        SystemPlayerStandaloneURL,
        SystemPlayerMobileURL
    };

    using DelegateMovieStateChanged = Event<platform::Object*, EMovieState>;

    void SetVideo(const VideoPlayerItem& item, bool autoplay);
    void SetVideo(platform::Texture* texture, bool autoplay);
    void SetVideoMobile(const std::string& path, bool autoplay);
    void SetVideoURL(const std::string& address, bool autoplay);

    platform::Texture* MovieTexture() const { return _textureMovie; }
    void SetMovieTexture(platform::Texture* value);
    EMovieState MovieState() const { return _movieState; }
    void SetMovieState(EMovieState value);
    /// -1 without a movie texture.
    float TimeCurrent() const;
    void SetTimeCurrent(float seconds);
    /// The override, or -1 without one.
    float Duration() const { return _fMovieDurationOverride >= 0 ? _fMovieDurationOverride : -1; }
    // Gives the raw value, unlike Duration: with -3 stored, this answers -3 and Duration answers
    // -1.
    float DurationOverride() const { return _fMovieDurationOverride; }
    void SetDurationOverride(float value);
    // Constant, even while MovieState is Play.
    bool IsPlaying() const { return false; }

    void ReportMovieStateChanged() { _onMovieStateChanged.Raise(this, _movieState); }
    // Sends the computed values, not the fields: with no texture and an override of 12, listeners
    // get -1 and 12.
    void ReportMovieTimeChanged() { _onMovieTimeChanged.Raise(this, TimeCurrent(), Duration()); }

    void TogglePlayPause();
    void Play() {}
    void Pause() {}
    void Stop() {}

    DelegatesBasicTypes::DelegateTextureArgument& OnMovieChanged() { return _onMovieChanged; }
    DelegateMovieStateChanged& OnMovieStateChanged() { return _onMovieStateChanged; }
    DelegatesBasicTypes::DelegateFloatFloatArgument& OnMovieTimeChanged() {
        return _onMovieTimeChanged;
    }

    void Update() override;
    void Deactivated() override;

    static void Describe(platform::TypeBuilder<Videoplayer>& type);

private:
    void Restart();
    Routine PlayFullScreen(std::string path);

    Shared<platform::Texture> _textureMovie;
    EMovieState _movieState = EMovieState::None;
    // Changed only by SetTimeCurrent; it keeps its value when the texture changes.
    float _fMovieTime = -1;
    float _fMovieDurationOverride = -1;
    EMoviePlaybackType _moviePlaybackType = EMoviePlaybackType::DefaultPlayer;
    /// While the states that follow a full-screen movie are still to be reported.
    bool _reportingFullScreen = false;
    DelegatesBasicTypes::DelegateTextureArgument _onMovieChanged;
    DelegateMovieStateChanged _onMovieStateChanged;
    DelegatesBasicTypes::DelegateFloatFloatArgument _onMovieTimeChanged;
};

}
