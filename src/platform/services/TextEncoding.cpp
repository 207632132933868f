/*
 * Converts text between UTF-8, UTF-16, UTF-32 and Latin-1, and bytes to and from Base64 and
 * percent-encoding. ICU does the Unicode work and OpenSSL the Base64, writing straight into
 * strings that are sized beforehand and cut to length afterwards.
 */
#include "platform/services/TextEncoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace orvanta::platform {
namespace {

// Compares ASCII ranges rather than asking the C library, whose answer depends on the locale.
// Bytes of multi-byte characters fail.
bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

const unsigned char* AsBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* AsBuffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}

std::string TextEncoding::Decode(std::string_view bytes) {
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    std::string text;
    // ICU's "UTF-16" converter reads the byte order from the mark and consumes it, so the mark is
    // left in place here.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return icu::UnicodeString(bytes.data(), static_cast<int>(bytes.size()), "UTF-16")
            .toUTF8String(text);
    }
    if (bytes.starts_with(kUtf8Mark)) {
        bytes.remove_prefix(kUtf8Mark.size());
    }
    // The detour through UTF-16 is what replaces malformed bytes.
    return icu::UnicodeString::fromUTF8(bytes).toUTF8String(text);
}

std::u32string TextEncoding::ToUtf32(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);
        characters.push_back(static_cast<char32_t>(character));
    }
    return characters;
}

std::string TextEncoding::FromUtf32(std::u32string_view characters) {
    std::string text;
    return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(characters.data()),
                                         static_cast<int>(characters.size()))
        .toUTF8String(text);
}

std::string TextEncoding::ToLatin1(std::string_view text) {
    std::string bytes;
    for (const char32_t character : ToUtf32(text)) {
        // The first 256 code points are Latin-1 in the same order, so the number is the byte:
        // U+00E9 becomes E9.
        bytes.push_back(character <= 0xFF ? static_cast<char>(character) : '?');
    }
    return bytes;
}

std::string TextEncoding::ToBase64(std::string_view bytes) {
    // Every three bytes, or part of three, make four characters, and EVP_EncodeBlock adds a
    // terminating zero. Five bytes need 2 * 4 + 1 = 9, and resizing to the returned 8 drops the
    // zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(AsBuffer(text), AsBytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> TextEncoding::FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // For empty text or nothing but '=' the search gives npos, and adding 1 wraps it to 0, so
    // there are no digits.
    const std::string_view digits(compact.data(), compact.find_last_not_of('=') + 1);
    const std::size_t padding = compact.size() - digits.size();
    const auto isDigit = [](char c) { return IsLetterOrDigit(c) || c == '+' || c == '/'; };
    // Leaves only whole groups of four with '=' at the very end for the decoder; "====" fails with
    // a padding of 4.
    if (compact.size() % 4 != 0 || padding > 2 || !std::ranges::all_of(digits, isDigit)) {
        return std::nullopt;
    }
    std::string bytes(compact.size() / 4 * 3, '\0');
    EVP_DecodeBlock(AsBuffer(bytes), AsBytes(compact), static_cast<int>(compact.size()));
    // The decoder writes three bytes a group and zeros for padding: "QQ==" gives three, of which
    // one, "A", remains.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string TextEncoding::ToPercent(std::string_view text, std::string_view keep) {
    constexpr std::string_view kUnreserved = "-._~";
    std::string encoded;
    for (const char c : text) {
        if (IsLetterOrDigit(c) || kUnreserved.find(c) != text.npos || keep.find(c) != text.npos) {
            encoded += c;
        } else {
            // Works byte by byte, so "é" becomes "%C3%A9". The cast keeps high bytes from being
            // formatted as negative numbers.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}
