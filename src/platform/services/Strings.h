#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::platform {

/// Operations on UTF-8 text. Nothing here depends on a culture; see `Culture` for ordering.
class Strings {
public:
    /// Without the white space (Unicode's) at both ends.
    static std::string_view Trim(std::string_view text);
    /// Without any of the given characters at both ends.
    static std::string_view Trim(std::string_view text, std::u32string_view characters);
    static bool IsBlank(std::string_view text) { return Trim(text).empty(); }
    static bool NullOrEmpty(const std::optional<std::string>& text) {
        return !text || text->empty();
    }

    /// Empty fields are kept, so the result has at least one entry.
    static std::vector<std::string> Split(std::string_view text, char separator);
    /// Lines end at LF, CR or CRLF; a final line end starts no further line.
    static std::vector<std::string_view> Lines(std::string_view text);
    static std::string Join(std::span<const std::string> parts, std::string_view separator);
    static std::string Replace(std::string_view text, std::string_view from, std::string_view to);

    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    /// In the pattern `*` stands for any run of characters and `?` for one character.
    static bool MatchesWildcard(std::string_view text, std::string_view pattern);

    /// Counted in characters, not bytes.
    static std::size_t Length(std::string_view text);
    /// The first `count` characters.
    static std::string_view Left(std::string_view text, std::size_t count);

    /// "True" or "False".
    static const char* FromBool(bool value) { return value ? "True" : "False"; }
    /// "true" or "false" in any letter case, with white space around it.
    static std::optional<bool> ParseBool(std::string_view text);
};

}
