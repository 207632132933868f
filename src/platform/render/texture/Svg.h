#pragma once

#include "platform/render/texture/Picture.h"

#include <memory>
#include <optional>
#include <string_view>

namespace orvanta::platform {

/// A parsed SVG document that can be drawn at any size. It reads no other file.
class Svg {
public:
    /// Logs an error and gives nothing when the text is not SVG.
    static std::optional<Svg> Parse(std::string_view text);

    /// The document's own size in pixels.
    Vector2 Size() const { return _size; }

    /// The document stretched over the given size, with straight alpha.
    Picture Rasterize(int width, int height) const;

private:
    std::shared_ptr<void> _document;
    Vector2 _size{1, 1};
};

}
