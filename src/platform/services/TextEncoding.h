#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanta::platform {

/// Conversions between the app's UTF-8 and other encodings. Bytes travel as `std::string`.
/// A malformed sequence becomes U+FFFD.
class TextEncoding {
public:
    /// The text of a file: UTF-8 unless a byte-order mark says UTF-16. The mark is dropped.
    static std::string Decode(std::string_view bytes);

    static std::u32string ToUtf32(std::string_view text);
    static std::string FromUtf32(std::u32string_view characters);
    /// ISO-8859-1; a character that it lacks becomes '?'.
    static std::string ToLatin1(std::string_view text);

    static std::string ToBase64(std::string_view bytes);
    /// Absent for text that is not Base64. White space is ignored.
    static std::optional<std::string> FromBase64(std::string_view text);

    /// Percent-encodes everything but letters, digits, "-._~" and the characters in `keep`.
    static std::string ToPercent(std::string_view text, std::string_view keep = {});
};

}
