#pragma once

#include "platform/scene/Component.h"
#include "rendering/video/VideoPlayerControl.h"

#include <string>

namespace orvanta {

namespace platform {
class AspectFitter;
class Image;
class Text;
class Texture;
}

class SliderValueChangedOnInput;
class UIMultiStateButton;

/// The picture and the controls of a video. Scene wiring ties its handlers to the control's events.
class UIVideoPlayerControl final : public platform::Component {
public:
    using State = VideoPlayerControl::VideoPlayerState;

    void Play() { Apply(State::Play); }
    void Pause() { Apply(State::Pause); }
    void Stop() { Apply(State::Stop); }
    void PlayPauseToggle();
    void OpenUI();
    void CloseUI();

    /// The button's state is 1 for playing and 0 otherwise.
    void HandleUIPlayPauseStateChanged(int buttonState);
    void HandleUITimeChanged(float seconds);
    void HandlePrepare(bool done);
    void HandleVideoTextureChanged(platform::Texture* texture);
    void HandleVideoTextureDiscarded() { HandleVideoTextureChanged(nullptr); }
    void HandleTimeChanged(float seconds);
    void HandleDurationChanged(float seconds);
    void HandleStateChanged(State state);

    /// Fills the format with hours, minutes, seconds and milliseconds. Absent for an empty format
    /// and, with a logged error, for a bad one.
    static OptionalText FormatTime(float seconds, const std::string& format);

    static void Describe(platform::TypeBuilder<UIVideoPlayerControl>& type);

private:
    void Apply(State state);
    void ShowTime(platform::Text* element, float seconds) const;

    Ref<VideoPlayerControl> _videoPlayerControl;
    State _stateOnClose = State::Unset;
    Ref<platform::Image> _displayImage;
    Ref<platform::AspectFitter> _displayImageAspectRatioFitter;
    Ref<platform::Text> _textDuration;
    Ref<platform::Text> _textTime;
    Ref<platform::SceneObject> _loadingIndicator;
    std::string _timeFormat = "{0:D2}:{1:D2}:{2:D2}";
    Ref<UIMultiStateButton> _buttonPlayPause;
    Ref<SliderValueChangedOnInput> _timeSlider;
};

}
