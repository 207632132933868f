#include "rendering/video/UIVideoPlayerControl.h"

#include "content_framework/Elements.h"
#include "platform/base/Log.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Culture.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/AspectFitter.h"
#include "platform/ui/text/Text.h"
#include "rendering/video/VideoPicture.h"
#include "ui/buttons/UIMultiStateButton.h"
#include "ui/controls/SliderValueChangedOnInput.h"

namespace orvanta {

void UIVideoPlayerControl::PlayPauseToggle() {
    Apply(_videoPlayerControl && _videoPlayerControl->State() == State::Play ? State::Pause
                                                                             : State::Play);
}

void UIVideoPlayerControl::OpenUI() {
    Owner().SetActive(true);
}

void UIVideoPlayerControl::CloseUI() {
    Owner().SetActive(false);
    Apply(_stateOnClose);
}

void UIVideoPlayerControl::HandleUIPlayPauseStateChanged(int buttonState) {
    Apply(buttonState == 1 ? State::Play : buttonState == 0 ? State::Pause : State::Unset);
}

void UIVideoPlayerControl::HandleUITimeChanged(float seconds) {
    if (_videoPlayerControl) {
        _videoPlayerControl->SetTime(seconds);
    }
}

void UIVideoPlayerControl::HandlePrepare(bool done) {
    Elements::SetActive(_loadingIndicator, !done);
    if (done) {
        OpenUI();
    }
}

void UIVideoPlayerControl::HandleVideoTextureChanged(platform::Texture* texture) {
    ShowVideoPicture(texture, _displayImage, _displayImageAspectRatioFitter);
}

void UIVideoPlayerControl::HandleTimeChanged(float seconds) {
    ShowTime(_textTime, seconds);
    if (_timeSlider) {
        _timeSlider->SetValue(seconds);
    }
}

void UIVideoPlayerControl::HandleDurationChanged(float seconds) {
    ShowTime(_textDuration, seconds);
    if (_timeSlider) {
        _timeSlider->SetMaxValue(seconds);
    }
}

void UIVideoPlayerControl::HandleStateChanged(State state) {
    if (_buttonPlayPause && state != State::Unset) {
        _buttonPlayPause->SetState(state == State::Play ? 1 : 0);
    }
}

OptionalText UIVideoPlayerControl::FormatTime(float seconds, const std::string& format) {
    using namespace std::chrono;
    if (format.empty()) {
        return std::nullopt;
    }
    const milliseconds span(platform::RoundToInt(static_cast<double>(seconds) * std::milli::den));
    const hh_mm_ss parts(span % days(1));
    try {
        return platform::Culture::Invariant().Fill(format, parts.hours().count(),
                                                   parts.minutes().count(), parts.seconds().count(),
                                                   parts.subseconds().count());
    } catch (const platform::FormatError& failure) {
        Log::Error("[UIVideoPlayerControl.FormatTime] Exception: {}", failure.what());
        return std::nullopt;
    }
}

void UIVideoPlayerControl::Apply(State state) {
    if (_videoPlayerControl && state != State::Unset) {
        _videoPlayerControl->SetState(state);
    }
}

void UIVideoPlayerControl::ShowTime(platform::Text* element, float seconds) const {
    if (element) {
        element->SetContent(FormatTime(seconds, _timeFormat)
                                .value_or(platform::Culture::Current().Format(seconds)));
    }
}

void UIVideoPlayerControl::Describe(platform::TypeBuilder<UIVideoPlayerControl>& type) {
    type.Field("_videoPlayerControl", &UIVideoPlayerControl::_videoPlayerControl)
        .Field("_stateOnClose", &UIVideoPlayerControl::_stateOnClose)
        .Field("_displayImage", &UIVideoPlayerControl::_displayImage)
        .Field("_displayImageAspectRatioFitter",
               &UIVideoPlayerControl::_displayImageAspectRatioFitter)
        .Field("_textDuration", &UIVideoPlayerControl::_textDuration)
        .Field("_textTime", &UIVideoPlayerControl::_textTime)
        .Field("_loadingIndicator", &UIVideoPlayerControl::_loadingIndicator)
        .Field("_timeFormat", &UIVideoPlayerControl::_timeFormat)
        .Field("buttonPlayPause", &UIVideoPlayerControl::_buttonPlayPause)
        .Field("_timeSlider", &UIVideoPlayerControl::_timeSlider)
        .Handler("Play", &UIVideoPlayerControl::Play)
        .Handler("Pause", &UIVideoPlayerControl::Pause)
        .Handler("Stop", &UIVideoPlayerControl::Stop)
        .Handler("PlayPauseToggle", &UIVideoPlayerControl::PlayPauseToggle)
        .Handler("OpenUI", &UIVideoPlayerControl::OpenUI)
        .Handler("CloseUI", &UIVideoPlayerControl::CloseUI)
        .Handler("HandleUIPlayPauseStateChanged",
                 &UIVideoPlayerControl::HandleUIPlayPauseStateChanged)
        .Handler("HandleUITimeChanged", &UIVideoPlayerControl::HandleUITimeChanged)
        .Handler("HandlePrepare", &UIVideoPlayerControl::HandlePrepare)
        .Handler("HandleVideoTextureChanged", &UIVideoPlayerControl::HandleVideoTextureChanged)
        .Handler("HandleVideoTextureDiscarded", &UIVideoPlayerControl::HandleVideoTextureDiscarded)
        .Handler("HandleTimeChanged", &UIVideoPlayerControl::HandleTimeChanged)
        .Handler("HandleDurationChanged", &UIVideoPlayerControl::HandleDurationChanged)
        .Handler("HandleStateChanged", &UIVideoPlayerControl::HandleStateChanged);
}

}
