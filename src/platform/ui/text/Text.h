#pragma once

#include <map>
#include <string>

#include "platform/base/HeldBytes.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/text/TextLayout.h"

namespace orvanta::platform {

/// A text in the interface font, with the tags of Markup unless Rich is off. Its mesh has six
/// vertices for each character, blanks included, followed by the underlines.
class Text : public Graphic, public LayoutElement {
public:
    Text() { SetColor(kInk); }

    const std::string& Content() const { return _content; }
    void SetContent(const std::string& content) { ChangeText(_content, content); }

    float Size() const { return _size; }
    void SetSize(float size) { ChangeText(_size, size); }
    FontWeight Weight() const { return _weight; }
    void SetWeight(FontWeight weight) { ChangeText(_weight, weight); }
    Alignment Align() const { return _align; }
    void SetAlign(Alignment align) { ChangeLook(_align, align); }
    void SetWrap(bool wrap) { ChangeText(_wrap, wrap); }
    void SetRich(bool rich) { ChangeText(_rich, rich); }
    /// Above 0, a text that does not fit its rectangle shrinks, down to this size.
    void SetMinSize(float size) { ChangeText(_minSize, size); }
    /// Whether what still does not fit is cut off with an ellipsis instead of overflowing.
    void SetEllipsis(bool ellipsis) { ChangeText(_ellipsis, ellipsis); }
    TextStyle Style() const { return {_size, _weight, _lineHeight, _tabularDigits}; }

    /// The characters of the whole text, without its markup, however much of it is shown.
    int Length() { return static_cast<int>(Measured().Characters().size()); }
    /// The lines, characters and links as they are shown in the present rectangle.
    const TextLayout& Layout();
    /// Where a line's baseline starts, in local coordinates.
    Vector2 LineOrigin(const TextLine& line);
    /// The index of the link at a point in local coordinates, or -1.
    int LinkAt(Vector2 point);

    Color CharacterColor(int index);
    /// Lasts until the text changes, or until it is reset.
    void SetCharacterColor(int index, Color color);
    /// Back to the colour that the text and its markup give the character.
    void ResetCharacterColor(int index);

    std::optional<float> PreferredSize(int axis) override;
    std::size_t ChargedVertices() const override { return _chargedVertices; }

    static void Describe(TypeBuilder<Text>& type);

protected:
    void PopulateMesh(UiMesh& mesh, const Rect& rect) override;

private:
    template <class T>
    void ChangeText(T& setting, const T& value) {
        if (ChangeLook(setting, value)) {
            ForgetLayout();
        }
    }

    void ForgetLayout();
    TextLayout Shape(float size) const;
    /// The text at its full size, wrapped at the present width.
    const TextLayout& Measured();

    std::string _content;
    float _size = 18;
    FontWeight _weight = FontWeight::Regular;
    Alignment _align = Alignment::Left;
    float _lineHeight = 1.3f;
    bool _tabularDigits = false;
    bool _wrap = true;
    bool _rich = true;
    float _minSize = 0;
    bool _ellipsis = false;

    std::optional<TextLayout> _measured;
    float _naturalWidth = 0;
    float _measuredWidth = 0;
    /// Only where it differs from the measured one.
    std::optional<TextLayout> _shown;
    bool _shownValid = false;
    Vector2 _shownSize;
    /// For the layouts and for every copy of its vertices, up to the canvas's meshes.
    HeldBytes _held;
    std::size_t _chargedVertices = 0;
    std::map<int, Color> _characterColors;
};

}
