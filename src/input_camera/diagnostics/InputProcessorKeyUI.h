#pragma once

#include "input_camera/input/InputRegistrations.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// A developer overlay that lists the key bindings which wiring has reported to it.
class InputProcessorKeyUI final : public platform::Component, public platform::GuiDrawer {
public:
    class InputProcessorKeyUIItem {
    public:
        InputProcessorKeyUIItem(const KeyEvent& callback, const OptionalText& comment);

        /// The callback itself tells items apart.
        const KeyEvent& ID() const { return _callback; }
        /// The class of the receiver.
        const std::string& Object() const { return _sObject; }
        const std::string& Method() const { return _sMethod; }
        const std::string& Comment() const { return _sComment; }
        /// The receiver, where it is a component.
        Component* Reference() const { return _reference; }

    private:
        KeyEvent _callback;
        std::string _sObject;
        std::string _sMethod;
        std::string _sComment;
        Ref<Component> _reference;
    };

    /// In the order of their first binding. A key stays when its list becomes empty.
    using Items = std::vector<std::pair<platform::KeyCode, std::vector<InputProcessorKeyUIItem>>>;

    const Items& ItemsOnKeyDown() const { return _itemsOnKeyDown; }
    const Items& ItemsOnKeyUp() const { return _itemsOnKeyUp; }
    const Items& ItemsOnKeyPress() const { return _itemsOnKeyPress; }

    void HandleKeyRegistrationChanged(const KeyRegistration& arg);
    void SetItem(bool add, EKeyState state, platform::KeyCode keyCode, const KeyEvent& callback,
                 const OptionalText& comment);
    /// The names from the root down, joined by " / ".
    static std::string GetPath(const platform::Transform& transform);

    void Update() override;
    void OnGui() override;

    static void Describe(platform::TypeBuilder<InputProcessorKeyUI>& type);

private:
    void DrawSection(std::string_view header, const Items& items);
    void DrawItem(const InputProcessorKeyUIItem& item) const;

    bool _bActive = false;
    Items _itemsOnKeyUp;
    Items _itemsOnKeyDown;
    Items _itemsOnKeyPress;
    /// Only its corner counts: it is as large as the screen.
    Rect _rectPposition{0, 0, 100, 100};
    platform::KeyCode _keyCodeSelected = platform::KeyCode::None;
    platform::KeyCode _keyCodeToggle = platform::KeyCode::F1;
    platform::GuiStyle _guiStyleWindow{.background = Color{0, 0, 0, 0.75f}};
    platform::GuiStyle _guiStyleSpace{
        .background = Color{0, 0, 0, 0.33f}, .height = 4, .fullWidth = true};
    platform::GuiStyle _guiStyleButtonKey{.text = Color::White(),
                                          .background = Color{0.2f, 0.2f, 0.2f},
                                          .hovered = Color{0.66f, 0.66f, 0.66f},
                                          .pressed = Color{0.5f, 0.5f, 0.5f}};
    platform::GuiStyle _guiStyleLabel{.text = Color{0.75f, 0.75f, 1}, .indent = 8, .bold = true};
    platform::GuiStyle _guiStyleComment{.text = Color::White(), .indent = 24};
    Vector2 _v2ScrollPos;
};

}
