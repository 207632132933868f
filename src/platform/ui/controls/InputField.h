#pragma once

#include <string>

#include "platform/ui/controls/Selectable.h"

namespace orvanta::platform {

class Text;
enum class KeyCode;

/// One line of text that the user edits. Label shows it and slides inside its parent, which should
/// clip, to keep Caret in view. Editing lasts from a press until Return, Tab, Escape or a press
/// elsewhere.
class InputField : public Selectable {
public:
    /// A field holds one line, laid out anew at every keystroke: longer content is cut, with an
    /// error, and typing stops there.
    static constexpr int kMostCharacters = 4096;

    static bool IsAnyEditing();
    /// Whether keys are typed into a field, and so are not meant as commands: while any field is
    /// edited, and on until every key that went down meanwhile is released, up to the frame of its
    /// release. The key that ends the editing is typed too.
    static bool IsAnyTyping();

    const std::string& Content() const { return _content; }
    /// Raises ValueChanged on a real change.
    void SetContent(const std::string& content);
    Event<std::string>& ValueChanged() { return _valueChanged; }
    Event<std::string>& EditEnded() { return _editEnded; }
    bool IsEditing() const { return _editing; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDeselect() override { EndEditing(); }

    void Activated() override;
    void Update() override;
    void Deactivated() override;

    static void Describe(TypeBuilder<InputField>& type);

private:
    void HandleKey(KeyCode key);
    void Type(std::string_view typed);
    void EndEditing();
    void Show();
    /// From the label's start to the left edge of a character.
    float DistanceTo(int index) const;

    std::string _content;
    Ref<Text> _label;
    /// Active while there is no content.
    Ref<SceneObject> _placeholder;
    Ref<RectTransform> _caret;
    /// Active while editing.
    Ref<SceneObject> _focusMark;
    bool _masked = false;
    bool _digitsOnly = false;
    /// In characters; 0 for the most that any field holds.
    int _maxLength = 0;
    Event<std::string> _valueChanged;
    Event<std::string> _editEnded;

    bool _editing = false;
    int _caretIndex = 0;
    double _blinkStart = 0;
};

}
