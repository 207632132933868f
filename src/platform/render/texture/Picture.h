#pragma once

#include "platform/base/HeldBytes.h"
#include "platform/base/Types.h"

#include <cstdint>
#include <span>
#include <vector>

namespace orvanta::platform {

enum class PixelFormat {
    /// One channel, which shaders read as red.
    R8,
    Rgb8,
    Rgba8,
    RgbaFloat,
};

/// Pixels in memory. Rows run from the bottom, as texture coordinates and screen points do. Its
/// bytes are charged to the content budget for as long as it holds them.
class Picture {
public:
    static constexpr int kMaxSize = 16384;

    Picture() = default;
    /// Transparent black. Throws when a side is negative or above `kMaxSize`, and `Refused` once
    /// the error is written when its bytes would pass the content budget.
    Picture(int width, int height, PixelFormat format = PixelFormat::Rgba8);
    /// A copy is charged as well, and may be refused alike.
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);
    Picture(Picture&&) noexcept = default;
    Picture& operator=(Picture&&) noexcept = default;

    /// What a picture of that size takes.
    static std::size_t BytesFor(int width, int height, PixelFormat format = PixelFormat::Rgba8);

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelFormat Format() const { return _format; }
    bool IsEmpty() const { return _bytes.empty(); }
    int BytesPerPixel() const;

    std::span<std::uint8_t> Bytes() { return _bytes; }
    std::span<const std::uint8_t> Bytes() const { return _bytes; }
    std::span<std::uint8_t> Row(int y);
    std::span<const std::uint8_t> Row(int y) const;

    /// Reading clamps to the edge; writing outside does nothing.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);

    /// Copies all of `source`, converted and clipped, with its bottom left corner at x, y.
    void Paste(const Picture& source, int x, int y);
    Picture Converted(PixelFormat format) const;
    void FlipRows();

private:
    int _width = 0;
    int _height = 0;
    PixelFormat _format = PixelFormat::Rgba8;
    HeldBytes _held;
    std::vector<std::uint8_t> _bytes;
};

}
