#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Types.h"

namespace orvanta::platform {

/// How tags changed the look of one character.
struct MarkupStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<float> size;
    std::optional<Color> color;
};

struct TextLink {
    std::string id;
    int firstCharacter = 0;
    int characterCount = 0;
};

/// A text with its tags taken out: `<b>`, `<i>`, `<u>`, `<size=20>`, `<color=#1a8ed3>`,
/// `<link="id">` and `<br>`. Whatever is not one of these stays in the text as it was written.
struct Markup {
    static Markup Parse(std::string_view text);
    static Markup Plain(std::string_view text);

    std::u32string characters;
    std::vector<MarkupStyle> styles; ///< One for each character.
    std::vector<TextLink> links;
};

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}
