/*
 * Opens each font file with two libraries: HarfBuzz chooses and spaces the glyphs, FreeType draws
 * them. Get loads a face on first use and keeps it for good. Shape gives its results in ems, so
 * they hold for any size, while Rasterise works in pixels for one size and shift.
 */
#include "platform/ui/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <fmt/format.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

namespace orvanta::platform {
namespace {

// FreeType counts in 64ths of a pixel: 12.25 pixels are 784.
constexpr float kSubpixels = 64;
// FilePath uses the weight as an index here, so the order has to follow FontWeight.
constexpr std::array kWeightNames = {"Light", "Regular", "Medium", "SemiBold", "Bold"};

hb_feature_t Feature(hb_tag_t tag, bool on) {
    return {tag, on ? 1u : 0u, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

}

struct Typeface::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;

    ~Handles() {
        hb_font_destroy(font);
        // Also frees the face that was opened from the library. All this runs too when the
        // constructor throws, as the handles are complete by then.
        FT_Done_FreeType(library);
    }
};

const Typeface& Typeface::Get(FontWeight weight, bool italic) {
    // A map never moves its entries, so references and addresses of faces stay valid while others
    // are added. A face that fails to load isn't stored, and the next call tries again.
    static std::map<std::pair<FontWeight, bool>, Typeface> faces;
    const auto found = faces.find({weight, italic});
    if (found != faces.end()) {
        return found->second;
    }
    return faces.try_emplace({weight, italic}, FilePath(weight, italic)).first->second;
}

std::filesystem::path Typeface::FilePath(FontWeight weight, bool italic) {
    const auto index = std::min(static_cast<std::size_t>(weight), kWeightNames.size() - 1);
    // The regular italic leaves out the weight: "Inter-Italic.otf", but "Inter-BoldItalic.otf".
    const bool plainItalic = italic && weight == FontWeight::Regular;
    return std::filesystem::path(ORVANTA_FONT_FOLDER) /
           fmt::format("Inter-{}{}.otf", plainItalic ? "" : kWeightNames[index],
                       italic ? "Italic" : "");
}

Typeface::Typeface(const std::filesystem::path& file) : _handles(std::make_unique<Handles>()) {
    if (FT_Init_FreeType(&_handles->library) != 0 ||
        FT_New_Face(_handles->library, file.c_str(), 0, &_handles->face) != 0) {
        throw std::runtime_error("Can't read the font " + file.string());
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    // No scale is set, so positions come back in the font's own units. The font holds on to the
    // face and the face to the blob, so the local references can be dropped.
    _handles->font = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Typeface::~Typeface() = default;

std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view text, bool tabularDigits) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    const int length = static_cast<int>(text.size());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), length,
                        0, length);
    // Keeps a cluster for each character instead of merging marks with their base, so a glyph's
    // cluster is the index of its character.
    hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Fills in only what is still unset, so the direction above stands.
    hb_buffer_guess_segment_properties(buffer.get());
    // Ligatures and contextual forms are off because each character needs a glyph of its own to be
    // coloured and placed separately.
    const std::array features = {Feature(HB_TAG('l', 'i', 'g', 'a'), false),
                                 Feature(HB_TAG('c', 'a', 'l', 't'), false),
                                 Feature(HB_TAG('t', 'n', 'u', 'm'), tabularDigits)};
    hb_shape(_handles->font, buffer.get(), features.data(), features.size());

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const auto ems = [&](hb_position_t units) {
        return static_cast<float>(units) / static_cast<float>(_handles->face->units_per_EM);
    };
    std::vector<ShapedGlyph> shaped(text.size());
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph& entry = shaped[glyphs[i].cluster];
        // The first real glyph of a character wins. Characters without one keep the empty entry,
        // so the result is as long as the text.
        if (entry.glyph == 0) {
            entry = {glyphs[i].codepoint, ems(places[i].x_advance), ems(places[i].x_offset),
                     ems(places[i].y_offset)};
        }
    }
    return shaped;
}

Mask Typeface::Rasterise(std::uint32_t glyph, float pixelSize, float shift) const {
    FT_Face face = _handles->face;
    // Changes the size and the glyph slot of the shared face, so calls on one face must not
    // overlap. With no resolution given, FreeType assumes 72 dpi, where a point is a pixel.
    if (FT_Set_Char_Size(face, 0, std::lround(pixelSize * kSubpixels), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    // Must come before rendering, so that the shift shows in the edge coverage: a quarter pixel is
    // 16 units.
    FT_Outline_Translate(&face->glyph->outline, std::lround(shift * kSubpixels), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Mask mask(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    // The top is measured up from the baseline, and the origin is the lower edge: top 10 and
    // height 12 give -2.
    mask.origin = {face->glyph->bitmap_left, face->glyph->bitmap_top - mask.height};
    for (int row = 0; row < mask.height; ++row) {
        // FreeType's first row is the top one and the mask's is the bottom one, so rows are
        // flipped. They are copied singly because the pitch may exceed the width.
        std::copy_n(bitmap.buffer + row * bitmap.pitch, mask.width,
                    &mask.At(0, mask.height - 1 - row));
    }
    return mask;
}

}
