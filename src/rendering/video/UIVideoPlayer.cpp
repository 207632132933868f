#include "rendering/video/UIVideoPlayer.h"

#include "content_framework/Elements.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/AspectFitter.h"
#include "platform/ui/text/Text.h"
#include "rendering/video/VideoPicture.h"

namespace orvanta {

namespace {

// Characters of an icon font.
constexpr const char* kPauseIcon = "\uF3A7";
constexpr const char* kPlayIcon = "\uF3AA";

}

void UIVideoPlayer::HandleMovieChanged(platform::Object*, platform::Texture* texture) {
    ShowVideoPicture(texture, _uiRawImageMovie, _uiAspectRatioFitter);
}

void UIVideoPlayer::HandleMovieStateChanged(platform::Object* sender, EMovieState state) {
    Elements::SetInteractable(_uiButtonPlayPause, state != EMovieState::None);
    Elements::SetInteractable(_uiButtonStop, state != EMovieState::None);
    Elements::SetText(_uiTextPlayPause, state == EMovieState::Play ? kPauseIcon : kPlayIcon);
    Elements::SetActive(_uiRawImageMovie, state > EMovieState::Load);
    Elements::SetActive(_uiTextLoading, state == EMovieState::Load);
    ShowHide(state);
    if (state == EMovieState::End) {
        SetSlider(1, 1);
    } else if (state == EMovieState::None) {
        HandleMovieTimeChanged(sender, -1, -1);
    }
}

void UIVideoPlayer::HandleMovieTimeChanged(platform::Object*, float time, float duration) {
    Elements::SetText(_uiTextTimeCurrent, MakeTimeStamp(time));
    Elements::SetText(_uiTextTimeRange, MakeTimeStamp(duration));
    SetSlider(std::max(time, 0.0f), time < 0 ? 1 : duration);
}

void UIVideoPlayer::ShowHide(EMovieState state) {
    if (state != EMovieState::Stop && state != EMovieState::End) {
        Owner().SetActive(state != EMovieState::None);
    }
}

void UIVideoPlayer::Show() {
    Owner().SetActive(true);
}

void UIVideoPlayer::Hide() {
    Owner().SetActive(false);
}

std::string UIVideoPlayer::MakeTimeStamp(float seconds) {
    constexpr int kMinute = 60;
    const int whole = platform::TruncateToInt(seconds);
    return seconds < 0 ? "--:--" : fmt::format("{:02}:{:02}", whole / kMinute, whole % kMinute);
}

void UIVideoPlayer::SetSlider(float value, float maximum) {
    if (_uiSliderTime) {
        _uiSliderTime->SetMinValue(0);
        _uiSliderTime->SetMaxValue(maximum);
        _uiSliderTime->SetValue(value);
    }
}

void UIVideoPlayer::Describe(platform::TypeBuilder<UIVideoPlayer>& type) {
    type.Field("_uiRawImageMovie", &UIVideoPlayer::_uiRawImageMovie)
        .Field("_uiAspectRatioFitter", &UIVideoPlayer::_uiAspectRatioFitter)
        .Field("_uiTextLoading", &UIVideoPlayer::_uiTextLoading)
        .Field("_uiButtonPlayPause", &UIVideoPlayer::_uiButtonPlayPause)
        .Field("_uiButtonStop", &UIVideoPlayer::_uiButtonStop)
        .Field("_uiButtonClose", &UIVideoPlayer::_uiButtonClose)
        .Field("_uiTextPlayPause", &UIVideoPlayer::_uiTextPlayPause)
        .Field("_uiTextTimeCurrent", &UIVideoPlayer::_uiTextTimeCurrent)
        .Field("_uiTextTimeRange", &UIVideoPlayer::_uiTextTimeRange)
        .Field("_uiSliderTime", &UIVideoPlayer::_uiSliderTime)
        .Handler("HandleMovieChanged", &UIVideoPlayer::HandleMovieChanged)
        .Handler("HandleMovieStateChanged", &UIVideoPlayer::HandleMovieStateChanged)
        .Handler("HandleMovieTimeChanged", &UIVideoPlayer::HandleMovieTimeChanged)
        .Handler("ShowHide", &UIVideoPlayer::ShowHide)
        .Handler("Show", &UIVideoPlayer::Show)
        .Handler("Hide", &UIVideoPlayer::Hide);
}

}
