/*
 * Turns SVG text into a librsvg document with a known size, then draws that document through cairo
 * into a Picture. Parsing settles the size once, and drawing scales from it to the size asked for.
 * Cairo's output is then converted in place from premultiplied words to straight RGBA bytes and
 * flipped.
 */
#include "platform/render/texture/Svg.h"

#include "platform/base/Log.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cstring>

namespace orvanta::platform {

namespace {

/// Cairo leaves premultiplied ARGB words.
void Straighten(std::span<std::uint8_t> bytes) {
    // The word is copied out before its bytes are overwritten, as both share the same four bytes.
    for (std::size_t at = 0; at < bytes.size(); at += sizeof(std::uint32_t)) {
        std::uint32_t word = 0;
        std::memcpy(&word, &bytes[at], sizeof(word));
        const std::uint32_t alpha = word >> 24;
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint32_t value = (word >> (16 - 8 * channel)) & 0xFF;
            // Dividing by alpha undoes the premultiplication, rounded to nearest: value 64 at
            // alpha 128 gives (16320 + 64) / 128 = 128. Zero alpha cannot be divided by, so such a
            // pixel becomes transparent white.
            bytes[at + channel] = alpha == 0 ? 0xFF : (value * 0xFF + alpha / 2) / alpha;
        }
        bytes[at + 3] = alpha;
    }
}

}

std::optional<Svg> Svg::Parse(std::string_view text) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(text.empty() ? "" : text.data()), text.size(), &error);
    if (!handle) {
        Log::Error(fmt::format("[Svg.Parse] {}", error ? error->message : "Not an SVG document"));
        g_clear_error(&error);
        return std::nullopt;
    }

    Svg svg;
    svg._document = std::shared_ptr<void>(handle, g_object_unref);
    double width = 0;
    double height = 0;
    // This fails when the size cannot be had in pixels, as with percentages. The view box then
    // stands in, and without a positive size `_size` stays 1 x 1.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        gboolean hasViewBox = false;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr,
                                             &hasViewBox, &viewBox);
        width = viewBox.width;
        height = viewBox.height;
    }
    if (width > 0 && height > 0) {
        svg._size = Vector2(width, height);
    }
    return svg;
}

Picture Svg::Rasterize(int width, int height) const {
    Picture picture(width, height);
    if (picture.IsEmpty()) {
        return picture;
    }
    // The surface draws straight into the picture's memory, so the picture must outlive it.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(picture.Bytes().data(), CAIRO_FORMAT_ARGB32, width,
                                            height, width * picture.BytesPerPixel()),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> painter(cairo_create(surface.get()),
                                                                     cairo_destroy);
    cairo_scale(painter.get(), width / _size.x, height / _size.y);
    const RsvgRectangle viewport{0, 0, _size.x, _size.y};
    rsvg_handle_render_document(static_cast<RsvgHandle*>(_document.get()), painter.get(), &viewport,
                                nullptr);
    cairo_surface_flush(surface.get());
    Straighten(picture.Bytes());
    // Cairo puts the top row first, while textures start at the bottom left.
    picture.FlipRows();
    return picture;
}

}
