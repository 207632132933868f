#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls/Button.h"

namespace orvanta::platform {

class Image;
class Text;
class Texture;

struct DropdownOption {
    std::string text;
    Shared<Texture> picture;

    static void Describe(TypeBuilder<DropdownOption>& type);
};

/// The row in a dropdown's list template that is copied for each option.
class DropdownItem final : public Button {
public:
    void Show(const DropdownOption& option, bool chosen);

    static void Describe(TypeBuilder<DropdownItem>& type);

private:
    Ref<Text> _label;
    Ref<Image> _picture;
    /// Active in the row of the chosen option.
    Ref<SceneObject> _mark;
};

/// Shows the chosen one of its options. A click opens a copy of ListTemplate on top of the root
/// canvas, over a blocker that closes it again.
class Dropdown : public Selectable {
public:
    int Value() const { return _value; }
    /// Limited to the options, and ignored without any. Raises ValueChanged on a real change.
    void SetValue(int value);
    Event<int>& ValueChanged() { return _valueChanged; }

    /// After changing them in place, call RefreshCaption.
    std::vector<DropdownOption>& Options() { return _options; }
    int OptionCount() const { return static_cast<int>(_options.size()); }
    void AddOptions(const std::vector<DropdownOption>& options);
    /// The value stays.
    void ClearOptions();
    void RefreshCaption();

    bool IsOpen() const { return _list != nullptr; }
    void Show();
    /// Lets the list fade out.
    void Hide();

    void OnPointerClick(const PointerEvent& event) override;

    void Activated() override;
    void Deactivated() override;

    static void Describe(TypeBuilder<Dropdown>& type);

protected:
    virtual SceneObject& CreateBlocker(Canvas& rootCanvas);
    /// Throws Refused when the bounds on objects refuse the copy.
    virtual SceneObject& CreateList(SceneObject& listTemplate);

private:
    /// Whether the list that Show opens is still open.
    bool Showing() const;
    /// Drops a list template whose root is the row itself, with one error.
    bool DropRowTemplate();
    /// Answers the row of the chosen option.
    RectTransform* FillList();
    void PlaceList(RectTransform& list, const RectTransform& canvas) const;
    Routine FadeList(Ref<SceneObject> list, bool in);

    int _value = 0;
    std::vector<DropdownOption> _options;
    Ref<Text> _caption;
    Ref<Image> _captionPicture;
    Ref<SceneObject> _listTemplate;
    Event<int> _valueChanged;

    Ref<SceneObject> _list;
    Ref<SceneObject> _blocker;
    RoutineHandle _fading;
};

}
