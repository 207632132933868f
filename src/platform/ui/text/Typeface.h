#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/graphics/MaskAtlas.h"

namespace orvanta::platform {

enum class FontWeight { Light, Regular, Medium, SemiBold, Bold };

/// What shaping made of one character. Lengths are in ems; glyph 0 with no advance marks a
/// character that was merged into the one before it.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// One weight and slant of the interface font. Faces are loaded on first use and never change.
class Typeface {
public:
    static constexpr float kAscent = 0.96875f;
    static constexpr float kDescent = 0.2421875f;

    /// Throws when the font file is missing or unreadable.
    static const Typeface& Get(FontWeight weight, bool italic = false);
    static std::filesystem::path FilePath(FontWeight weight, bool italic = false);

    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    /// One kerned entry for each character. Ligatures are off, so that characters stay countable.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, bool tabularDigits) const;

    /// The glyph at `pixelSize`, moved right by the fraction `shift` of a pixel.
    Mask Rasterise(std::uint32_t glyph, float pixelSize, float shift) const;

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

}
