/*
 * Stores pixels as one tightly packed block of bytes, charged to the budget before it is
 * allocated. Single pixels pass through a float colour, which lets Paste and Converted go between
 * any two formats. Row gives the slice of the block on which reading, writing, pasting and
 * flipping are built.
 */
#include "platform/render/texture/Picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace orvanta::platform {

Picture::Picture(int width, int height, PixelFormat format)
    : _width(width), _height(height), _format(format) {
    // A side of 0 passes and makes an empty picture.
    if (std::min(width, height) < 0 || std::max(width, height) > kMaxSize) {
        throw std::invalid_argument(fmt::format("No picture can be {} x {}", width, height));
    }
    // The charge comes before the resize, so a refusal leaves nothing allocated.
    const std::size_t bytes = BytesFor(width, height, format);
    _held = HeldBytes::Take(bytes, fmt::format("a picture of {} x {}", width, height));
    _bytes.resize(bytes);
}

// Members are initialised in the order of their declaration, so the charge is taken before the
// bytes are copied.
Picture::Picture(const Picture& other)
    : _width(other._width),
      _height(other._height),
      _format(other._format),
      _held(HeldBytes::Take(other._bytes.size(),
                            fmt::format("a copy of a picture of {} x {}", _width, _height))),
      _bytes(other._bytes) {}

// The copy is complete before it is moved in, so a refusal leaves this picture as it was.
Picture& Picture::operator=(const Picture& other) {
    if (this != &other) {
        *this = Picture(other);
    }
    return *this;
}

std::size_t Picture::BytesFor(int width, int height, PixelFormat format) {
    // Indexed by PixelFormat, so the order must follow the enumerators, here and in BytesPerPixel.
    constexpr int kBytes[] = {1, 3, 4, 16};
    // Widened before multiplying: 16384 x 16384 x 16 is 2^32, too much for an int.
    return static_cast<std::size_t>(std::max(width, 0)) *
           static_cast<std::size_t>(std::max(height, 0)) * kBytes[static_cast<int>(format)];
}

int Picture::BytesPerPixel() const {
    constexpr int kBytes[] = {1, 3, 4, 16};
    return kBytes[static_cast<int>(_format)];
}

std::span<std::uint8_t> Picture::Row(int y) {
    const std::size_t length = static_cast<std::size_t>(_width) * BytesPerPixel();
    return Bytes().subspan(y * length, length);
}

std::span<const std::uint8_t> Picture::Row(int y) const {
    const std::size_t length = static_cast<std::size_t>(_width) * BytesPerPixel();
    return Bytes().subspan(y * length, length);
}

Color Picture::Pixel(int x, int y) const {
    if (IsEmpty()) {
        return {0, 0, 0, 0};
    }
    const int size = BytesPerPixel();
    const std::uint8_t* pixel =
        &Row(std::clamp(y, 0, _height - 1))[std::clamp(x, 0, _width - 1) * size];
    // Channels that the format lacks keep these values: an R8 byte of 255 reads as 1, 0, 0, 1.
    float channels[] = {0, 0, 0, 1};
    if (_format == PixelFormat::RgbaFloat) {
        std::memcpy(channels, pixel, size);
    } else {
        std::transform(pixel, pixel + size, channels, [](int byte) { return byte / 255.0f; });
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

void Picture::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    const int size = BytesPerPixel();
    std::uint8_t* pixel = &Row(y)[x * size];
    const float channels[] = {color.r, color.g, color.b, color.a};
    if (_format == PixelFormat::RgbaFloat) {
        std::memcpy(pixel, channels, size);
        return;
    }
    // Rounds to the nearest step, so 0.5 becomes 128. NaN fails the comparison and becomes 0.
    std::transform(channels, channels + size, pixel, [](float value) {
        return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
    });
}

void Picture::Paste(const Picture& source, int x, int y) {
    // A source 4 wide pasted at x = -1 fills columns 0 to 2, beginning with its own column 1.
    const int left = std::max(x, 0);
    const int right = std::min(x + source._width, _width);
    const int top = std::min(y + source._height, _height);
    const int size = BytesPerPixel();
    for (int row = std::max(y, 0); row < top && left < right; ++row) {
        if (source._format == _format) {
            std::memcpy(&Row(row)[left * size], &source.Row(row - y)[(left - x) * size],
                        (right - left) * size);
            continue;
        }
        for (int column = left; column < right; ++column) {
            SetPixel(column, row, source.Pixel(column - x, row - y));
        }
    }
}

Picture Picture::Converted(PixelFormat format) const {
    Picture converted(_width, _height, format);
    converted.Paste(*this, 0, 0);
    return converted;
}

void Picture::FlipRows() {
    // With an odd height the middle row stays where it is.
    for (int y = 0; y < _height / 2; ++y) {
        std::ranges::swap_ranges(Row(y), Row(_height - 1 - y));
    }
}

}
