/*
 * Turns tagged UTF-8 into code points with one style each, plus the links among them. The parser
 * walks the text from one '<' to the next: Apply takes a tag it knows and changes the set of open
 * tags, and anything else goes to Append as plain characters. Append stamps the characters with
 * whatever is open at that moment, so tags must be applied strictly in text order. Conversion to
 * and from UTF-8 goes through ICU's UTF-16 strings.
 */
#include "platform/ui/text/Markup.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>

namespace orvanta::platform {
namespace {

// A larger size is cut down to this, not refused: `<size=900>` gives 512.
constexpr float kLargestSize = 512;

std::string_view Unquoted(std::string_view value) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), size);
    // Trailing characters refuse the value, as in "20px". Writing !(size > 0) instead of size <= 0
    // also refuses a NaN, which from_chars can read.
    if (error != std::errc() || end != value.end() || !(size > 0)) {
        return std::nullopt;
    }
    return std::min(size, kLargestSize);
}

class Parser {
public:
    Markup Run(std::string_view text) {
        while (!text.empty()) {
            const std::size_t close = text.front() == '<' ? text.find('>') : text.npos;
            if (close != text.npos && Apply(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            // The search starts at 1 so that a '<' that opened no known tag is consumed as text
            // and the loop moves on. "a < b<b>c" gives "a ", then "< b", then the tag, then "c".
            // Cutting at an ASCII character can't split a UTF-8 sequence.
            const std::string_view run = text.substr(0, text.find('<', 1));
            Append(DecodeUtf8(run));
            text.remove_prefix(run.size());
        }
        return std::move(_markup);
    }

private:
    struct OpenTag {
        std::string_view name;
        std::optional<float> size;
        std::optional<Color> color;
    };

    /// What the open tags make of the next characters. A closing tag takes the latest open tag of
    /// its name, so only sizes and colours need the order in which they were opened: the latest of
    /// each that is still open is the one that shows.
    struct Open {
        int bold = 0;
        int italic = 0;
        int underline = 0;
        int links = 0;
        std::vector<float> sizes;
        std::vector<Color> colors;
    };

    bool Apply(std::string_view tag) {
        if (tag == "br" || tag == "br/") {
            // The break is an ordinary character: it takes the open style and counts towards an
            // open link.
            Append(U"\n");
            return true;
        }
        if (tag.starts_with('/')) {
            return Close(tag.substr(1));
        }
        // Splits at the first '=', so a link's id may contain others.
        const std::size_t equals = tag.find('=');
        OpenTag open{tag.substr(0, equals), {}, {}};
        const std::string_view value = equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1));
        if (open.name == "size") {
            open.size = ParseSize(value);
        } else if (open.name == "color") {
            open.color = Color::FromHex(value);
        } else if (open.name == "link") {
            _markup.links.push_back(
                {std::string(value), static_cast<int>(_markup.characters.size())});
        }
        // A size or colour that can't be read leaves its tag in the text. The last three are
        // compared with the whole tag, so `<b=1>` stays as text too.
        const bool known = open.size || open.color || open.name == "link" || tag == "b" ||
                           tag == "i" || tag == "u";
        if (known) {
            Push(open);
        }
        return known;
    }

    void Push(const OpenTag& tag) {
        if (tag.size) {
            _open.sizes.push_back(*tag.size);
        } else if (tag.color) {
            _open.colors.push_back(*tag.color);
        } else {
            // Count gives null for other names, so only tags that Apply has recognised may come
            // here.
            ++*Count(tag.name);
        }
    }

    int* Count(std::string_view name) {
        return name == "b"      ? &_open.bold
               : name == "i"    ? &_open.italic
               : name == "u"    ? &_open.underline
               : name == "link" ? &_open.links
                                : nullptr;
    }

    bool Close(std::string_view name) {
        std::vector<float>* sizes = name == "size" ? &_open.sizes : nullptr;
        std::vector<Color>* colors = name == "color" ? &_open.colors : nullptr;
        int* count = Count(name);
        if (sizes && !sizes->empty()) {
            sizes->pop_back();
        } else if (colors && !colors->empty()) {
            colors->pop_back();
        } else if (count && *count > 0) {
            --*count;
        } else {
            // Nothing of that name is open, so the closing tag stays in the text.
            return false;
        }
        return true;
    }

    void Append(std::u32string_view characters) {
        const MarkupStyle style{
            .bold = _open.bold > 0,
            .italic = _open.italic > 0,
            .underline = _open.underline > 0,
            .size = _open.sizes.empty() ? std::nullopt : std::optional(_open.sizes.back()),
            .color = _open.colors.empty() ? std::nullopt : std::optional(_open.colors.back())};
        _markup.characters += characters;
        // Fills only the new places, so earlier characters keep their style and both lists stay
        // equally long.
        _markup.styles.resize(_markup.characters.size(), style);
        if (_open.links > 0) {
            // A link is listed before it is counted as open, so there is a last one here.
            _markup.links.back().characterCount += static_cast<int>(characters.size());
        }
    }

    Markup _markup;
    Open _open;
};

}

Markup Markup::Parse(std::string_view text) {
    return Parser().Run(text);
}

Markup Markup::Plain(std::string_view text) {
    Markup markup;
    markup.characters = DecodeUtf8(text);
    markup.styles.resize(markup.characters.size());
    return markup;
}

std::u32string DecodeUtf8(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
    std::u32string characters;
    // Steps by whole code points, so a surrogate pair becomes one character and not two.
    for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1)) {
        characters.push_back(static_cast<char32_t>(units.char32At(i)));
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                  static_cast<int>(text.size()))
        .toUTF8String(bytes);
    return bytes;
}

}
