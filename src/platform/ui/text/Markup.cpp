#include "platform/ui/text/Markup.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>

namespace orvanta::platform {
namespace {

constexpr float kLargestSize = 512;

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), size);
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

    bool Apply(std::string_view tag) {
        if (tag == "br" || tag == "br/") {
            Append(U"\n");
            return true;
        }
        if (tag.starts_with('/')) {
            return Close(tag.substr(1));
        }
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
        const bool known = open.size || open.color || open.name == "link" || tag == "b" ||
                           tag == "i" || tag == "u";
        if (known) {
            _open.push_back(open);
        }
        return known;
    }

    bool Close(std::string_view name) {
        const auto found = std::ranges::find(_open.rbegin(), _open.rend(), name, &OpenTag::name);
        if (found == _open.rend()) {
            return false;
        }
        _open.erase(std::prev(found.base()));
        return true;
    }

    void Append(std::u32string_view characters) {
        MarkupStyle style;
        bool inLink = false;
        for (const OpenTag& tag : _open) {
            style.bold |= tag.name == "b";
            style.italic |= tag.name == "i";
            style.underline |= tag.name == "u";
            style.size = tag.size ? tag.size : style.size;
            style.color = tag.color ? tag.color : style.color;
            inLink |= tag.name == "link";
        }
        _markup.characters += characters;
        _markup.styles.resize(_markup.characters.size(), style);
        if (inLink) {
            _markup.links.back().characterCount += static_cast<int>(characters.size());
        }
    }

    Markup _markup;
    std::vector<OpenTag> _open;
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
