/*
 * Stores premultiplied pixels, samples them as a repeating texture and encodes them as PNG or
 * JPEG. Both encoders take their input from StraightRgba, which undoes the premultiplication, and
 * collect the output in a string through AppendBytes.
 */
#include "sample/paint/Picture.h"

#include <algorithm>

#include <stb/stb_image_write.h>

namespace orvanta::sample {
namespace {

constexpr int kChannels = 4;
constexpr int kJpegQuality = 92;

void AppendBytes(void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

}

Picture::Picture(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height) {}

// Adding 0.5 before the truncation rounds to the nearest byte: 0.5 becomes 128. The caller must
// keep x and y inside the picture.
void Picture::Set(int x, int y, glm::vec4 premultiplied) {
    const glm::uvec4 bytes{glm::clamp(premultiplied, 0.0F, 1.0F) * 255.0F + 0.5F};
    _pixels[y * _width + x] = bytes.a << 24 | bytes.r << 16 | bytes.g << 8 | bytes.b;
}

Vector3 Picture::Sample(Vector2 uv, float footprint) const {
    constexpr int kTaps = 3;
    // Taps lie at least 0.4 texels apart, measured on the longer side.
    const float spacing = std::max(footprint, 1.2F / std::max(_width, _height)) / kTaps;
    Vector3 sum{};
    for (int tap = 0; tap < kTaps * kTaps; ++tap) {
        const Vector2 step{tap % kTaps - 1, tap / kTaps - 1};
        const Vector2 skewed = step + Vector2{step.y, -step.x} / 3.0F;
        const glm::ivec2 texel{glm::fract(uv + skewed * spacing) * Size()};
        // The remainder catches a fraction that rounds up to 1 and would index one past the edge.
        sum += Channels(_pixels[texel.y % _height * _width + texel.x % _width]);
    }
    return glm::pow(sum / static_cast<float>(kTaps * kTaps), Vector3{2.2F});
}

std::vector<unsigned char> Picture::StraightRgba() const {
    std::vector<unsigned char> bytes;
    bytes.reserve(_pixels.size() * kChannels);
    for (const std::uint32_t pixel : _pixels) {
        const std::uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            // An alpha of 128 turns 64 into 127. The lower bound of 1 avoids dividing by zero on
            // transparent pixels.
            bytes.push_back(std::min(255U, (pixel >> shift & 0xFF) * 255 / std::max(alpha, 1U)));
        }
        bytes.push_back(alpha);
    }
    return bytes;
}

std::string Picture::Png() const {
    std::string file;
    stbi_write_png_to_func(AppendBytes, &file, _width, _height, kChannels, StraightRgba().data(),
                           0);
    return file;
}

std::string Picture::Jpeg() const {
    std::string file;
    // The JPEG writer ignores alpha, so fully transparent black pixels come out black.
    stbi_write_jpg_to_func(AppendBytes, &file, _width, _height, kChannels, StraightRgba().data(),
                           kJpegQuality);
    return file;
}

}
