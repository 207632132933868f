#pragma once

#include "platform/scene/Component.h"
#include "rendering/video/Videoplayer.h"

#include <string>

namespace orvanta {

namespace platform {
class AspectFitter;
class Button;
class Image;
class Slider;
class Text;
class Texture;
}

/// The interface of the older player.
class UIVideoPlayer final : public platform::Component {
public:
    using EMovieState = Videoplayer::EMovieState;

    platform::Button* ButtonPlayPause() const { return _uiButtonPlayPause; }
    platform::Button* ButtonStop() const { return _uiButtonStop; }
    platform::Button* ButtonClose() const { return _uiButtonClose; }
    platform::Slider* SliderTime() const { return _uiSliderTime; }

    void HandleMovieChanged(platform::Object* sender, platform::Texture* texture);
    void HandleMovieStateChanged(platform::Object* sender, EMovieState state);
    void HandleMovieTimeChanged(platform::Object* sender, float time, float duration);

    /// Stop and End leave it as it is.
    void ShowHide(EMovieState state);
    void Show();
    void Hide();

    /// Minutes and seconds; "--:--" for a negative time.
    static std::string MakeTimeStamp(float seconds);

    static void Describe(platform::TypeBuilder<UIVideoPlayer>& type);

private:
    void SetSlider(float value, float maximum);

    Ref<platform::Image> _uiRawImageMovie;
    Ref<platform::AspectFitter> _uiAspectRatioFitter;
    Ref<platform::Text> _uiTextLoading;
    Ref<platform::Button> _uiButtonPlayPause;
    Ref<platform::Button> _uiButtonStop;
    Ref<platform::Button> _uiButtonClose;
    Ref<platform::Text> _uiTextPlayPause;
    Ref<platform::Text> _uiTextTimeCurrent;
    Ref<platform::Text> _uiTextTimeRange;
    Ref<platform::Slider> _uiSliderTime;
};

}
