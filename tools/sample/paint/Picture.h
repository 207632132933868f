#pragma once

#include <string>
#include <vector>

#include "sample/kit/Space.h"

namespace orvanta::sample {

/// Display-encoded pixels as 0xAARRGGBB, premultiplied, from the top left. Starts transparent.
class Picture {
public:
    Picture(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {_width, _height}; }
    std::uint32_t* Pixels() { return _pixels.data(); }
    const std::uint32_t* Pixels() const { return _pixels.data(); }

    void Set(int x, int y, glm::vec4 premultiplied);
    /// The linear colour of a repeating texture, averaged over `footprint` texture widths.
    Vector3 Sample(Vector2 uv, float footprint) const;

    std::string Png() const;
    std::string Jpeg() const;

private:
    std::vector<unsigned char> StraightRgba() const;

    int _width;
    int _height;
    std::vector<std::uint32_t> _pixels;
};

}
