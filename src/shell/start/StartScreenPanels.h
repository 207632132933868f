#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace orvanta {

namespace platform {
class CanvasGroup;
class Text;
}

/// Fades its panel at a constant speed. A panel that fades out can no longer be operated.
class UIPanelFader final : public platform::Component {
public:
    void FadeTo(float alpha);

    Event<platform::Object*>& OnFadingStarted() { return _onFadingStarted; }
    Event<platform::Object*>& OnFadingFinished() { return _onFadingFinished; }

    void Deactivated() override;

    static void Describe(platform::TypeBuilder<UIPanelFader>& type);

private:
    platform::CanvasGroup& Group();
    Routine Fade(float alpha);
    /// Puts the panel at the alpha it was fading to, and tells of the end.
    void FinishFade();

    Ref<platform::CanvasGroup> _uiCanvasGroup;
    float _fFadeSpeed = 10;
    bool _bDestroyWhenDone = false;
    Event<platform::Object*> _onFadingStarted;
    Event<platform::Object*> _onFadingFinished;
    RoutineHandle _fading;
    /// While a fade is under way.
    std::optional<float> _fadingTo;
};

/// One button for each display.
class UIPanelDisplaySelect final : public platform::Component {
public:
    /// The callback gets the button and the display's index.
    void Setup(int count, const Callback<platform::Object*, int>& selected);
    void Show();
    void Hide();

    static void Describe(platform::TypeBuilder<UIPanelDisplaySelect>& type);

private:
    Ref<platform::Transform> _rectTransformContent;
    Ref<platform::SceneObject> _displayButtonTemplate;
};

/// Writes the major version, minor version and build number into a text, and removes itself.
class UIPanelVersion final : public platform::Component {
public:
    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<UIPanelVersion>& type);

private:
    Ref<platform::Text> _uiTextVersion;
    std::string _sVersionString = "v{0}.{1} [{2}]";
};

/// Tells the first scene of the process from a later visit to it. It answers only once.
class EventOnAppstart final : public platform::Component {
public:
    void Check();

    static void Describe(platform::TypeBuilder<EventOnAppstart>& type);

private:
    Event<> _appstartDetected;
};

}
