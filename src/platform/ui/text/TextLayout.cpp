/*
 * Shapes marked-up text into one glyph entry per character and breaks the entries into lines. The
 * constructor shapes runs that share a typeface; Wrap then lets FindLineEnd choose each break and
 * AddLine place the characters and measure the line. Wrap can be repeated at any width, since it
 * changes only positions and lines. Truncate removes characters for good, so it comes last.
 */
#include "platform/ui/text/TextLayout.h"

#include <algorithm>

namespace orvanta::platform {
namespace {

// A text that is given exactly the size it asked for must fit in spite of rounding.
constexpr float kTolerance = 0.05f;

bool IsBlank(char32_t code) {
    // Takes in tabs, line breaks and other control characters.
    return code <= U' ';
}

bool AllowsBreakAfter(char32_t code) {
    return IsBlank(code) || code == U'-' || code == U'/' || code == U'\u2013';
}

}

TextLayout::TextLayout(const Markup& markup, const TextStyle& style)
    : _style(style), _links(markup.links) {
    const auto faceAt = [&](std::size_t index) {
        const MarkupStyle& tags = markup.styles[index];
        return &Typeface::Get(tags.bold ? FontWeight::Bold : style.weight, tags.italic);
    };
    std::u32string shown = markup.characters;
    // Control characters are shaped as spaces, while the entries below keep the original code, so
    // that a line break still breaks.
    std::ranges::replace_if(shown, IsBlank, U' ');
    for (std::size_t first = 0, end = 0; first < shown.size(); first = end) {
        const Typeface* face = faceAt(first);
        // Comparing addresses works because Typeface::Get returns the same object for the same
        // face. Sizes and colours don't end a run.
        while (end < shown.size() && faceAt(end) == face) {
            ++end;
        }
        const std::u32string_view run = std::u32string_view(shown).substr(first, end - first);
        for (const ShapedGlyph& shape : face->Shape(run, style.tabularDigits)) {
            // Shape returns one entry per character, so the number stored so far is the index of
            // the next in the markup.
            const char32_t code = markup.characters[_characters.size()];
            const MarkupStyle& tags = markup.styles[_characters.size()];
            _characters.push_back({code, face, shape, tags.size.value_or(style.size), tags.color,
                                   tags.underline,
                                   !IsBlank(code) && (shape.glyph != 0 || shape.advance > 0)});
        }
    }
    Wrap(kUnlimited);
}

void TextLayout::Wrap(float width) {
    _lines.clear();
    _splitsAWord = false;
    const int count = static_cast<int>(_characters.size());
    int first = 0;
    while (first < count) {
        // The end is always beyond `first`, even at width 0, so the loop finishes.
        const int end = FindLineEnd(first, width);
        AddLine(first, end);
        first = end;
    }
    // An empty text, or one that ends in a break, gets an empty last line. There is thus at least
    // one line after wrapping.
    if (count == 0 || _characters.back().code == U'\n') {
        AddLine(count, count);
    }
}

int TextLayout::FindLineEnd(int first, float width) {
    const int count = static_cast<int>(_characters.size());
    float pen = 0;
    int lastBreak = first;
    for (int i = first; i < count; ++i) {
        const TextCharacter& character = _characters[i];
        if (character.code == U'\n') {
            return i + 1;
        }
        pen += character.Advance();
        // Blanks may hang over the edge, and a line takes at least one character. With advances of
        // 10 and a width of 50, "aaa bbb" overflows at its second b and breaks at index 4, after
        // the blank.
        if (pen > width + kTolerance && i > first && !IsBlank(character.code)) {
            _splitsAWord |= lastBreak == first;
            return lastBreak > first ? lastBreak : i;
        }
        if (AllowsBreakAfter(character.code)) {
            lastBreak = i + 1;
        }
    }
    return count;
}

void TextLayout::AddLine(int first, int end) {
    TextLine line{.firstCharacter = first, .top = _lines.empty() ? 0 : _lines.back().bottom};
    float pen = 0;
    // An empty line takes its height from the style; others from their largest character, blanks
    // included.
    float size = first == end ? _style.size : 0;
    for (int i = first; i < end; ++i) {
        TextCharacter& character = _characters[i];
        character.x = pen;
        pen += character.Advance();
        size = std::max(size, character.size);
        if (!IsBlank(character.code)) {
            line.characterCount = i + 1 - first;
            line.width = pen;
        }
    }
    const float height = size * _style.lineHeight;
    // This is the ascent plus half of the height that ascent and descent leave over, which centres
    // the glyphs in the line.
    line.baseline = line.top + (height + size * (Typeface::kAscent - Typeface::kDescent)) / 2;
    line.bottom = line.top + height;
    _lines.push_back(line);
}

void TextLayout::Truncate(float width, float height) {
    const std::size_t allLines = _lines.size();
    while (_lines.size() > 1 && _lines.back().bottom > height + kTolerance) {
        _lines.pop_back();
    }
    const TextLine line = _lines.back();
    if (line.characterCount == 0 ||
        (_lines.size() == allLines && line.width <= width + kTolerance)) {
        return;
    }
    int end = line.firstCharacter + line.characterCount;
    // Copied from the last character, so the ellipsis takes on its face, size, colour and
    // underline.
    TextCharacter ellipsis = _characters[end - 1];
    ellipsis.code = U'\u2026';
    ellipsis.shape = ellipsis.face->Shape({&ellipsis.code, 1}, false).front();
    const auto leavesRoom = [&](const TextCharacter& last) {
        return !IsBlank(last.code) && last.x + last.Advance() + ellipsis.Advance() <= width;
    };
    // Drops characters until a non-blank one leaves room. If none does, the ellipsis stands alone,
    // even where it is wider than the line.
    while (end > line.firstCharacter && !leavesRoom(_characters[end - 1])) {
        --end;
    }
    _characters.resize(end);
    _characters.push_back(ellipsis);
    // The old line must go first, so that the new one starts at the same top.
    _lines.pop_back();
    AddLine(line.firstCharacter, end + 1);
    for (TextLink& link : _links) {
        // With the cut at 8, a link of 10 characters from 5 keeps 3, and one from 12 keeps none.
        // Emptied links stay listed, so link indexes don't change.
        link.characterCount = std::clamp(end - link.firstCharacter, 0, link.characterCount);
    }
}

Vector2 TextLayout::Size() const {
    Vector2 size{0};
    for (const TextLine& line : _lines) {
        size = {std::max(size.x, line.width), line.bottom};
    }
    return size;
}

}
