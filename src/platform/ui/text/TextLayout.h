#pragma once

#include <limits>
#include <vector>

#include "platform/ui/text/Markup.h"
#include "platform/ui/text/Typeface.h"

namespace orvanta::platform {

struct TextStyle {
    float size = 18;
    FontWeight weight = FontWeight::Regular;
    float lineHeight = 1.3f; ///< In ems.
    bool tabularDigits = false;
};

struct TextCharacter {
    char32_t code = 0;
    const Typeface* face = nullptr;
    ShapedGlyph shape;
    float size = 0;
    std::optional<Color> color;
    bool underline = false;
    bool visible = false;
    float x = 0; ///< From the start of its line.

    float Advance() const { return shape.advance * size; }
};

/// Distances run down from the top of the text.
struct TextLine {
    int firstCharacter = 0;
    int characterCount = 0; ///< Without the blanks or the break that end the line.
    float width = 0;
    float top = 0;
    float baseline = 0;
    float bottom = 0;
};

/// A shaped text, broken into lines. Nothing in it depends on the scale it is drawn at.
class TextLayout {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    TextLayout(const Markup& markup, const TextStyle& style);

    /// Breaks after blanks, hyphens and slashes, and inside a word that fills a line by itself.
    void Wrap(float width);
    /// Drops the lines below `height` and ends the last one with an ellipsis if anything is cut.
    void Truncate(float width, float height);

    const std::vector<TextCharacter>& Characters() const { return _characters; }
    const std::vector<TextLine>& GetLines() const { return _lines; }
    const std::vector<TextLink>& Links() const { return _links; }
    Vector2 Size() const;
    bool SplitsAWord() const { return _splitsAWord; }

private:
    int FindLineEnd(int first, float width);
    void AddLine(int first, int end);

    TextStyle _style;
    std::vector<TextCharacter> _characters;
    std::vector<TextLine> _lines;
    std::vector<TextLink> _links;
    bool _splitsAWord = false;
};

}
