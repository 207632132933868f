#pragma once

#include "input_camera/input/InputRegistrations.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// A developer overlay that lists the key bindings which wiring has reported to it.
class InputProcessorKeyUI final : public platform::Component, public platform::GuiDrawer {
public:
    struct InputProcessorKeyUIItem {
        /// The callback itself tells items apart.
        KeyEvent ID;
        std::string Object;
        std::string Method;
        std::string Comment;
        Ref<Component> Reference;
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
    static void DrawItem(const InputProcessorKeyUIItem& item);

    bool _bActive = false;
    Items _itemsOnKeyUp;
    Items _itemsOnKeyDown;
    Items _itemsOnKeyPress;
    /// Only its corner counts: it is as large as the screen.
    Rect _rectPposition{0, 0, 100, 100};
    platform::KeyCode _keyCodeSelected = platform::KeyCode::None;
    platform::KeyCode _keyCodeToggle = platform::KeyCode::F1;
    Vector2 _v2ScrollPos;
};

}
