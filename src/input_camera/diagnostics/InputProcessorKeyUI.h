#pragma once

#include "input_camera/input/InputRegistrations.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Component.h"

#include <array>
#include <deque>
#include <optional>
#include <unordered_map>

namespace orvanta {

/// A developer overlay that lists the key bindings which wiring has reported to it.
class InputProcessorKeyUI final : public platform::Component, public platform::GuiDrawer {
public:
    class InputProcessorKeyUIItem {
    public:
        InputProcessorKeyUIItem(const KeyEvent& callback, const OptionalText& comment);

        /// The callback itself tells items apart.
        const KeyEvent& ID() const { return *_callback; }
        /// The class of the receiver.
        const std::string& Object() const { return _sObject; }
        const std::string& Method() const { return _sMethod; }
        const std::string& Comment() const { return _sComment; }
        /// The receiver, where it is a component.
        Component* Reference() const { return _reference; }

    private:
        friend class InputProcessorKeyUI;

        bool Gone() const { return !_callback; }
        /// Lets go of the callback and its receiver at once; the item leaves its list when the
        /// list is next tidied.
        void Drop();

        std::optional<KeyEvent> _callback;
        std::string _sObject;
        std::string _sMethod;
        std::string _sComment;
        Ref<Component> _reference;
    };

    /// In the order of their first binding. A key stays when its list becomes empty.
    using Items = std::vector<std::pair<platform::KeyCode, std::vector<InputProcessorKeyUIItem>>>;

    const Items& ItemsOnKeyDown() { return Current(_itemsOnKeyDown, 0); }
    const Items& ItemsOnKeyUp() { return Current(_itemsOnKeyUp, 1); }
    const Items& ItemsOnKeyPress() { return Current(_itemsOnKeyPress, 2); }

    void HandleKeyRegistrationChanged(const KeyRegistration& arg);
    void SetItem(bool add, EKeyState state, platform::KeyCode keyCode, const KeyEvent& callback,
                 const OptionalText& comment);
    /// The names from the root down, joined by " / ".
    static std::string GetPath(const platform::Transform& transform);

    void Update() override;
    void OnGui() override;

    static void Describe(platform::TypeBuilder<InputProcessorKeyUI>& type);

private:
    struct CallbackHash {
        std::size_t operator()(const KeyEvent& callback) const { return callback.Hash(); }
    };
    /// The places of a key's items that have not gone, by callback and oldest first, so that a
    /// binding that goes costs no search through its key's list and no shift of it: its item lets
    /// go of the callback at once, and the list loses such items in one walk when it is read or
    /// when they are half of it.
    struct KeyPlaces {
        std::unordered_map<KeyEvent, std::deque<std::size_t>, CallbackHash> byCallback;
        std::size_t gone = 0;
    };

    /// The items of a key state (down 0, up 1, held 2) without those that have gone.
    Items& Current(Items& items, std::size_t state);
    static void Tidy(std::vector<InputProcessorKeyUIItem>& list, KeyPlaces& places);

    void DrawSection(std::string_view header, const Items& items);
    void DrawItem(const InputProcessorKeyUIItem& item) const;

    bool _bActive = false;
    Items _itemsOnKeyUp;
    Items _itemsOnKeyDown;
    Items _itemsOnKeyPress;
    /// By key state as above, and by key.
    std::array<std::unordered_map<platform::KeyCode, KeyPlaces>, 3> _places;
    std::array<bool, 3> _someGone{};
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
