/*
 * Keeps a list of key bindings per key state and draws it as an overlay. Reports come in through
 * HandleKeyRegistrationChanged, and SetItem adds or removes one item, while _places records where
 * a callback's live items sit in their key's list. A removed item is only emptied at first; Tidy
 * takes it out later and renumbers the places. Drawing reads the lists through accessors that tidy
 * first, so the draw methods never meet an emptied item.
 */
#include "input_camera/diagnostics/InputProcessorKeyUI.h"

#include "input_camera/input/InputHelper.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/reflect/ListenerNames.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/window/Screen.h"

#include <algorithm>

namespace orvanta {
namespace {

using platform::Gui;
using platform::GuiStyle;

constexpr Color kSelected{0, 1, 0};
constexpr Color kShared{1, 0, 0};
const GuiStyle kRich{.rich = true};
constexpr float kItemGap = 12.0f;
constexpr float kSectionGap = 8.0f;

}

// Without a receiver the class name is empty and the reference null; a receiver that is no
// component keeps its class name but has a null reference too.
InputProcessorKeyUI::InputProcessorKeyUIItem::InputProcessorKeyUIItem(const KeyEvent& callback,
                                                                      const OptionalText& comment)
    : _callback(callback),
      _sObject(callback.Receiver() ? callback.Receiver()->ClassName() : ""),
      _sMethod(platform::MethodNameOf(callback)),
      _sComment(comment.value_or("")),
      _reference(dynamic_cast<Component*>(callback.Receiver())) {}

void InputProcessorKeyUI::HandleKeyRegistrationChanged(const KeyRegistration& arg) {
    SetItem(arg.RegistrationType == InputRegistrationType::Registered, arg.State, arg.Keycode,
            arg.Event, arg.Comment);
}

// Duplicates are kept: adding a callback twice to one key makes two items, and each removal takes
// the oldest one left.
void InputProcessorKeyUI::SetItem(bool add, EKeyState state, platform::KeyCode keyCode,
                                  const KeyEvent& callback, const OptionalText& comment) {
    // The order has to match the state numbers that the ItemsOnKey accessors pass to Current, as
    // the index also picks the entry in _places and _someGone.
    const std::array byState = {&_itemsOnKeyDown, &_itemsOnKeyUp, &_itemsOnKeyPress};
    const auto index = static_cast<std::size_t>(state);
    if (index >= byState.size()) {
        return;
    }
    Items& keys = *byState[index];
    const auto key = std::ranges::find(keys, keyCode, &Items::value_type::first);
    if (add) {
        auto& items = key == keys.end()
                          ? keys.emplace_back(keyCode, Items::value_type::second_type()).second
                          : key->second;
        // The size before the append is the new item's index, so this has to come before
        // emplace_back.
        _places[index][keyCode].byCallback[callback].push_back(items.size());
        items.emplace_back(callback, comment);
        return;
    }
    KeyPlaces* places = key == keys.end() ? nullptr : &_places[index][keyCode];
    const auto callbackPlaces =
        places ? places->byCallback.find(callback) : decltype(KeyPlaces::byCallback)::iterator();
    if (!places || callbackPlaces == places->byCallback.end()) {
        if (places) {
            Log::Info("Tried to remove callback {} but not found",
                      platform::MethodNameOf(callback));
        }
        return;
    }
    // The first item of the callback goes.
    std::vector<InputProcessorKeyUIItem>& list = key->second;
    // The item is emptied in place, so the others keep their indices and their recorded places
    // stay right.
    list[callbackPlaces->second.front()].Drop();
    callbackPlaces->second.pop_front();
    if (callbackPlaces->second.empty()) {
        places->byCallback.erase(callbackPlaces);
    }
    _someGone[index] = true;
    // Tidies once more than half of the list has gone: with four items the second removal gives 4
    // > 4 and waits, the third gives 6 > 4 and leaves one item. A key's only item goes at once, as
    // 2 > 1.
    if (2 * ++places->gone > list.size()) {
        Tidy(list, *places);
    }
}

void InputProcessorKeyUI::InputProcessorKeyUIItem::Drop() {
    _callback.reset();
    _reference = nullptr;
}

// Erasing shifts the items behind, so the places are numbered anew: if items 0 and 2 of four have
// gone, 1 and 3 become 0 and 1. Emptied items have to go first, since ID reads the callback they
// no longer hold. Walking from the front keeps each queue oldest first.
void InputProcessorKeyUI::Tidy(std::vector<InputProcessorKeyUIItem>& list, KeyPlaces& places) {
    if (places.gone == 0) {
        return;
    }
    std::erase_if(list, [](const InputProcessorKeyUIItem& item) { return item.Gone(); });
    for (auto& [callback, at] : places.byCallback) {
        at.clear();
    }
    for (std::size_t place = 0; place < list.size(); ++place) {
        places.byCallback[list[place].ID()].push_back(place);
    }
    places.gone = 0;
}

InputProcessorKeyUI::Items& InputProcessorKeyUI::Current(Items& items, std::size_t state) {
    // The flag spares the walk over the keys when nothing was removed since the last read. A list
    // that SetItem has already tidied has a count of 0, so Tidy returns at once.
    if (std::exchange(_someGone[state], false)) {
        for (auto& [keyCode, list] : items) {
            Tidy(list, _places[state][keyCode]);
        }
    }
    return items;
}

std::string InputProcessorKeyUI::GetPath(const platform::Transform& transform) {
    return (transform.Parent() ? GetPath(*transform.Parent()) + " / " : "") +
           transform.Owner().Name();
}

void InputProcessorKeyUI::Update() {
    if (!InputHelper::IsTyping() && platform::Input::KeyUp(_keyCodeToggle)) {
        _bActive = !_bActive;
    }
}

void InputProcessorKeyUI::OnGui() {
    if (!_bActive) {
        return;
    }
    _rectPposition.width = platform::Screen::Width();
    _rectPposition.height = platform::Screen::Height();
    Gui::Area("Key bindings", _rectPposition, *_guiStyleWindow.background, [this] {
        Gui::ScrollView("Bindings", _v2ScrollPos, [this] {
            Gui::Label("<b>Key Mappings at DebugKeyHandler</b>", kRich);
            Gui::Label("<size=12>toggle with " + EnumName(_keyCodeToggle) + "</size>", kRich);
            Gui::Label(
                "<color=#00ff00ff><b>Green</b></color>: selected "
                "<color=#ff0000ff><b>Red</b></color>: multiple mappings "
                "<color=#bbbbffff><b>LightBlue</b></color>: is Object (highlightable)",
                kRich);
            DrawSection("<b>Key Down</b>", ItemsOnKeyDown());
            DrawSection("<b>Key Press</b>", ItemsOnKeyPress());
            DrawSection("<b>Key Up</b>", ItemsOnKeyUp());
        });
    });
}

void InputProcessorKeyUI::DrawSection(std::string_view header, const Items& items) {
    Gui::Button("", _guiStyleSpace);
    Gui::Label(header, kRich);
    Gui::Row([&] {
        for (const auto& [key, bound] : items) {
            const Color unselected = bound.size() > 1 ? kShared : Color::White();
            Gui::SetTint(key == _keyCodeSelected ? kSelected : unselected);
            // A click counts at once: the buttons after this one and the items below already use
            // the new selection. The sections share it, so a key bound for both down and up lists
            // its items in both.
            if (Gui::Button(EnumName(key), _guiStyleButtonKey)) {
                _keyCodeSelected = key;
            }
        }
        Gui::SetTint(Color::White());
    });
    const auto selected = std::ranges::find(items, _keyCodeSelected, &Items::value_type::first);
    if (selected != items.end()) {
        for (const InputProcessorKeyUIItem& item : selected->second) {
            DrawItem(item);
        }
    }
    Gui::Space(kSectionGap);
}

void InputProcessorKeyUI::DrawItem(const InputProcessorKeyUIItem& item) const {
    const std::string place =
        item.Reference() ? " [at SceneObject " + GetPath(item.Reference()->GetTransform()) + "]"
                         : "";
    Gui::Label(item.Method() + " @ " + item.Object() + place, _guiStyleLabel);
    if (!item.Comment().empty()) {
        Gui::Label(item.Comment(), _guiStyleComment);
    }
    Gui::Space(kItemGap);
}

void InputProcessorKeyUI::Describe(platform::TypeBuilder<InputProcessorKeyUI>& type) {
    type.Field("_bActive", &InputProcessorKeyUI::_bActive)
        .Field("_rectPposition", &InputProcessorKeyUI::_rectPposition)
        .Field("_keyCodeToggle", &InputProcessorKeyUI::_keyCodeToggle)
        .Handler("HandleKeyRegistrationChanged",
                 &InputProcessorKeyUI::HandleKeyRegistrationChanged);
}

}
