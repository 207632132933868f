#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class Button;
}

class UILocalisedText;

/// The menu bar's fixed buttons and its header, which follow the scene stack.
class MenuBarControls final : public platform::Component {
public:
    /// These three leave the button visible.
    void SetLogoActive(bool active);
    void SetSceneBackActive(bool active);
    void SetQuitActive(bool active);
    void SetSceneBackVisible(bool visible);
    /// An absent or empty text, or ID, hides the header. A text is shown as it is, in every
    /// language.
    void SetHeader(const OptionalText& text);
    void SetHeaderLocalised(const OptionalText& id);
    void Reset();
    /// Shows the header and back button of the top entry.
    void RefreshUI();

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<MenuBarControls>& type);

private:
    Ref<platform::Button> _buttonLogo;
    Ref<platform::Button> _buttonSceneBack;
    Ref<platform::Button> _buttonQuit;
    Ref<UILocalisedText> _textHeader;
    bool _headerShowsPlainText = false;
};

/// Reaches the menu bar's controls from any scene.
class MenuBarControlsInterface final : public platform::Component {
public:
    void SetLogoActive(bool active);
    void SetSceneBackActive(bool active);
    void SetQuitActive(bool active);
    void SetSceneBackVisible(bool visible);
    void SetHeader(const OptionalText& text);
    void SetHeaderLocalised(const OptionalText& id);
    void Reset();

    static void Describe(platform::TypeBuilder<MenuBarControlsInterface>& type);

private:
    void Forward(auto operation, const auto&... arguments);

    Ref<MenuBarControls> _controls;
};

class MenuBarControlsFromSceneStack final : public platform::Component {
public:
    void Set();

    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<MenuBarControlsFromSceneStack>& type);

private:
    bool _setOnStart = true;
    Ref<MenuBarControls> _controls;
};

}
