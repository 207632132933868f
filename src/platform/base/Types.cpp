/*
 * Parses hex colour text into one 32-bit number, red in the top byte and alpha in the lowest, then
 * splits it into floats.
 */
#include "platform/base/Types.h"

#include <charconv>

namespace orvanta {

std::optional<Color> Color::FromHex(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (!hasAlpha) {
        // Six digits gain full alpha: 0x336699 becomes 0x336699ff.
        bits = bits << 8 | 0xff;
    }
    const auto channel = [bits](int shift) {
        return static_cast<float>(bits >> shift & 0xff) / 255;
    };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}
