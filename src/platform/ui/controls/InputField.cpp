/*
 * Edits a line of text from the keyboard, from a pointer press on the field until EndEditing,
 * which a key, lost interactability or deactivation brings about. Update feeds typed text and keys
 * in order to Type and HandleKey, which store their result through SetContent; Show then brings
 * the label, caret and marks in line. Caret positions count characters, not bytes, and Show keeps
 * them within the content.
 */
#include "platform/ui/controls/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/input/Input.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/text/Text.h"

namespace orvanta::platform {
namespace {

constexpr double kBlinkPeriod = 1;
constexpr char32_t kMaskCharacter = U'\u2022';

int LengthOf(std::string_view text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

/// The keys that went down while a field was edited, with the frame in which each last did.
struct TypedKeys {
    std::vector<std::pair<KeyCode, int>> keys;

    void Add(KeyCode key) {
        std::erase_if(keys, [key](const auto& typed) { return typed.first == key; });
        keys.emplace_back(key, Time::FrameCount());
    }
    /// Forgets the keys that are released, and those pressed again since, outside a field.
    bool AnyHeld() {
        // A key still counts in the frame of its release, so the Return that ends the editing goes
        // on counting as typing until it has been let go.
        std::erase_if(keys, [](const auto& typed) {
            const auto [key, frame] = typed;
            return (!Input::KeyHeld(key) && !Input::KeyUp(key)) ||
                   (Input::KeyDown(key) && frame != Time::FrameCount());
        });
        return !keys.empty();
    }
};

}

bool InputField::IsAnyEditing() {
    return std::ranges::any_of(FindComponents<InputField>(), &InputField::IsEditing);
}

bool InputField::IsAnyTyping() {
    return RuntimeLocal<TypedKeys>().AnyHeld() || IsAnyEditing();
}

void InputField::SetContent(const std::string& content) {
    if (content == _content) {
        return;
    }
    std::u32string characters = DecodeUtf8(content);
    if (std::ssize(characters) > kMostCharacters) {
        Log::Error("[InputField.SetContent] {}: Content of {} characters is cut to {}", ToString(),
                   characters.size(), kMostCharacters);
        characters.resize(kMostCharacters);
        _content = EncodeUtf8(characters);
    } else {
        _content = content;
    }
    Show();
    // Handlers get a copy, so one that changes the content does not alter the text being handed
    // round.
    _valueChanged.Raise(std::string(_content));
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!Accepts(event)) {
        return;
    }
    _editing = true;
    _caretIndex = LengthOf(_content);
    if (const auto point = _label ? LocalPoint(_label->GetRectTransform(), event) : std::nullopt) {
        const float along = point->x - _label->GetRectTransform().LocalRect().x;
        // Walks back from the end to the gap nearest the pointer. With four characters, each 10
        // wide, and a press at 23, it passes the midpoints 35 and 25 and stops at 15, which leaves
        // index 2.
        while (_caretIndex > 0 &&
               (DistanceTo(_caretIndex - 1) + DistanceTo(_caretIndex)) / 2 > along) {
            --_caretIndex;
        }
    }
    Show();
}

void InputField::Update() {
    if (!_editing) {
        return;
    }
    if (!IsInteractable()) {
        EndEditing();
        return;
    }
    // Text and keys edit in the order they came; what follows the key that ends the editing edits
    // nothing, yet its keys are typed all the same.
    TypedKeys& typed = RuntimeLocal<TypedKeys>();
    const std::vector<KeyCode>& strokes = Input::KeyStrokes();
    std::size_t entered = 0;
    for (std::size_t stroke = 0; stroke < strokes.size(); ++stroke) {
        typed.Add(strokes[stroke]);
        if (_editing) {
            // Only the part not yet entered is typed. For ab, Left, c in an empty field, ab goes
            // in, the caret moves to 1 and c follows there, giving acb.
            const std::string_view before = Input::TextTypedBefore(stroke);
            Type(before.substr(entered));
            entered = before.size();
            HandleKey(strokes[stroke]);
        }
    }
    if (_editing) {
        Type(std::string_view(Input::TypedText()).substr(entered));
    }
    if (_caret && _editing) {
        // Shown for the first half of each period: on at 1.3 after the start, off at 1.7.
        _caret->Owner().SetActive(std::fmod(Time::UnscaledNow() - _blinkStart, kBlinkPeriod) <
                                  kBlinkPeriod / 2);
    }
}

void InputField::Type(std::string_view typed) {
    std::u32string characters = DecodeUtf8(_content);
    for (const char32_t code : DecodeUtf8(typed)) {
        // Below the space lie control codes such as tab and line feed, which must not enter the
        // content.
        const bool allowed = _digitsOnly ? code >= U'0' && code <= U'9' : code >= U' ';
        // A maximum of 0 or less leaves just the general limit.
        const int most = _maxLength > 0 ? std::min(_maxLength, kMostCharacters) : kMostCharacters;
        if (allowed && std::ssize(characters) < most) {
            characters.insert(_caretIndex++, 1, code);
        }
    }
    SetContent(EncodeUtf8(characters));
}

void InputField::HandleKey(KeyCode key) {
    std::u32string characters = DecodeUtf8(_content);
    switch (key) {
        case KeyCode::Return:
        case KeyCode::Tab:
        case KeyCode::Escape:
            EndEditing();
            return;
        case KeyCode::Left:
            // May reach -1 here, as Right may pass the end; Show limits both.
            --_caretIndex;
            break;
        case KeyCode::Right:
            ++_caretIndex;
            break;
        case KeyCode::Home:
            _caretIndex = 0;
            break;
        case KeyCode::End:
            _caretIndex = static_cast<int>(characters.size());
            break;
        case KeyCode::Backspace:
            if (_caretIndex > 0) {
                characters.erase(--_caretIndex, 1);
            }
            break;
        case KeyCode::Delete:
            // At the end of the text this removes nothing; an index beyond it would throw, so the
            // caret must already be in range.
            characters.erase(_caretIndex, 1);
            break;
        default:
            return;
    }
    SetContent(EncodeUtf8(characters));
    // SetContent returns early when only the caret has moved, so the caret is placed anew here.
    Show();
}

void InputField::EndEditing() {
    // Clearing the flag first makes the event come once for each editing, even if a handler
    // deactivates the field.
    if (std::exchange(_editing, false)) {
        Show();
        _editEnded.Raise(std::string(_content));
    }
}

float InputField::DistanceTo(int index) const {
    const std::vector<TextCharacter>& characters = _label->Layout().Characters();
    // Index 0 is the start of the text; index 2 gives the far edge of the second character.
    if (index <= 0 || index > std::ssize(characters)) {
        return 0;
    }
    return characters[index - 1].x + characters[index - 1].Advance();
}

void InputField::Show() {
    const int length = LengthOf(_content);
    _caretIndex = Clamp(_caretIndex, 0, length);
    _blinkStart = Time::UnscaledNow();
    if (_placeholder) {
        _placeholder->SetActive(_content.empty());
    }
    if (_focusMark) {
        _focusMark->SetActive(_editing);
    }
    if (!_label) {
        return;
    }
    // The caret is placed by character index in the label, so the content must appear there
    // without being read as markup.
    _label->SetRich(false);
    _label->SetWrap(false);
    _label->SetContent(_masked ? EncodeUtf8(std::u32string(length, kMaskCharacter)) : _content);

    RectTransform& label = _label->GetRectTransform();
    const float caret = DistanceTo(_caretIndex);
    const float room = label.Size().x - (_caret ? _caret->Size().x : 0);
    // Scrolls just far enough to keep the caret in view. With room 100 and the caret at 130 the
    // shift is -30; moving back to 60 leaves it there, and moving to 20 makes it -20. When not
    // editing, the text starts at its beginning.
    const float shift =
        _editing ? std::min(0.0f, Clamp(label.Offset().x, -caret, room - caret)) : 0;
    label.SetOffset({shift, 0});
    if (_caret) {
        _caret->SetOffset({shift + caret, 0});
        _caret->Owner().SetActive(_editing);
    }
}

void InputField::Activated() {
    Selectable::Activated();
    Show();
}

void InputField::Deactivated() {
    Selectable::Deactivated();
    EndEditing();
}

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Base<Selectable>()
        .Field("Content", &InputField::_content, &InputField::SetContent)
        .Field("Label", &InputField::_label)
        .Field("Placeholder", &InputField::_placeholder)
        .Field("Caret", &InputField::_caret)
        .Field("FocusMark", &InputField::_focusMark)
        .Field("Masked", &InputField::_masked)
        .Field("DigitsOnly", &InputField::_digitsOnly)
        .Field("MaxLength", &InputField::_maxLength)
        .Field("ValueChanged", &InputField::_valueChanged)
        .Field("EditEnded", &InputField::_editEnded);
}

}
