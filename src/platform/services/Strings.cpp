/*
 * Trims, splits, joins, re-cases and matches UTF-8 text without keeping state between calls. Work
 * on whole characters steps through the bytes with NextCharacter or converts with
 * TextEncoding::ToUtf32, while splitting and replacing search the bytes directly. The functions
 * that return a std::string_view, or a vector of them, give views into the caller's buffer, so
 * that buffer has to outlive the result.
 */
#include "platform/services/Strings.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "platform/services/TextEncoding.h"

namespace orvanta::platform {
namespace {

// The lambda takes an unsigned char because a signed char would turn bytes from 0x80 up into
// negative numbers, which pass the test.
bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

/// Reads the character at `offset` and steps over it. Malformed bytes give a negative value.
UChar32 NextCharacter(std::string_view text, std::size_t& offset) {
    UChar32 character = 0;
    // U8_NEXT reads a byte before it checks anything, so callers have to make sure that offset is
    // below the size.
    U8_NEXT(text.data(), offset, text.size(), character);
    return character;
}

// One forward pass: the first character to keep sets begin, and each one moves end behind itself.
// For " a b " that gives begin 1 and end 4, so the inner blank stays.
template <typename Predicate>
std::string_view TrimWhere(std::string_view text, Predicate isTrimmed) {
    // Both start at the end, so that text with nothing to keep yields an empty view.
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (!isTrimmed(NextCharacter(text, offset))) {
            begin = std::min(begin, start);
            end = offset;
        }
    }
    return text.substr(begin, end - begin);
}

std::string ChangeCase(std::string_view text, bool upper) {
    std::string result;
    // Pure ASCII is mapped in place, without the trip through UTF-16. For lower case 'C' becomes
    // 67 - 65 + 97 = 99, which is 'c'.
    if (IsAscii(text)) {
        const char from = upper ? 'a' : 'A';
        const char to = upper ? 'A' : 'a';
        result = text;
        for (char& letter : result) {
            if (letter >= from && letter <= from + ('z' - 'a')) {
                letter = static_cast<char>(letter - from + to);
            }
        }
        return result;
    }
    auto wide = icu::UnicodeString::fromUTF8(text);
    // The root locale keeps the result the same on every device; under a Turkish one "i" would not
    // become "I". The length may change, as "ß" in upper case is "SS".
    const auto& neutral = icu::Locale::getRoot();
    return (upper ? wide.toUpper(neutral) : wide.toLower(neutral)).toUTF8String(result);
}

}

std::string_view Strings::Trim(std::string_view text) {
    return TrimWhere(text, [](UChar32 character) { return u_isUWhiteSpace(character); });
}

std::string_view Strings::Trim(std::string_view text, std::u32string_view characters) {
    // A malformed sequence arrives as a negative value, which the cast turns into a number beyond
    // Unicode, so it is kept unless the set holds that very number.
    return TrimWhere(text, [characters](UChar32 character) {
        return characters.find(static_cast<char32_t>(character)) != std::u32string_view::npos;
    });
}

std::vector<std::string> Strings::Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a field too, even when empty: "a,,b," gives "a", "", "b"
    // and "".
    fields.emplace_back(text);
    return fields;
}

std::vector<std::string_view> Strings::Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // Without a further line end the search gives npos, and substr then takes all that is
        // left.
        lines.push_back(text.substr(0, text.find_first_of("\r\n")));
        text.remove_prefix(lines.back().size());
        // CRLF has to go as a pair, or its LF would count as an empty line. At the end of the text
        // the minimum is 0, since remove_prefix may not exceed the size.
        text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, text.size()));
    }
    return lines;
}

std::string Strings::Join(std::span<const std::string> parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Comparing addresses finds the first part, so an empty first part is still followed by a
        // separator.
        if (&part != parts.data()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

std::string Strings::Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever without shortening the text. Inserted text is
    // not searched again: "aaa" with "aa" replaced by "a" gives "aa".
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string Strings::ToLower(std::string_view text) {
    return ChangeCase(text, false);
}

std::string Strings::ToUpper(std::string_view text) {
    return ChangeCase(text, true);
}

bool Strings::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a == b || ToLower(a) == ToLower(b);
}

// Matches greedily and, on a mismatch, returns to the latest star only. For "abcb" against "a*b"
// the star first takes nothing, then "b", then "bc", after which the last "b" fits.
bool Strings::MatchesWildcard(std::string_view text, std::string_view pattern) {
    const std::u32string characters = TextEncoding::ToUtf32(text);
    const std::u32string mask = TextEncoding::ToUtf32(pattern);
    std::size_t inMask = 0;
    std::size_t afterStar = mask.npos;
    std::size_t starEnd = 0;
    for (std::size_t at = 0; at < characters.size();) {
        const bool hasMask = inMask < mask.size();
        if (hasMask && mask[inMask] == U'*') {
            afterStar = ++inMask;
            starEnd = at;
        } else if (hasMask && (mask[inMask] == U'?' || mask[inMask] == characters[at])) {
            ++inMask;
            ++at;
        } else if (afterStar != mask.npos) {
            // The star takes one more character, and the mask after it is tried again from there.
            inMask = afterStar;
            at = ++starEnd;
        } else {
            return false;
        }
    }
    // Once the text is used up, only stars may remain in the mask, since they also match nothing.
    return mask.find_first_not_of(U'*', inMask) == mask.npos;
}

// Counts code points, so a letter with a separate combining accent counts as two.
std::size_t Strings::Length(std::string_view text) {
    return TextEncoding::ToUtf32(text).size();
}

std::string_view Strings::Left(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    // Whole sequences are stepped over, so the cut never falls inside one: two characters of "éab"
    // are three bytes.
    for (; count > 0 && end < text.size(); --count) {
        NextCharacter(text, end);
    }
    return text.substr(0, end);
}

std::optional<bool> Strings::ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") {
        return std::nullopt;
    }
    return word == "true";
}

}
