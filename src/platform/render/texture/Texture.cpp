/*
 * Loads texture assets from files and applies the sampling settings that textures share. The
 * loader is registered on the type, reads through the asset source and reports bad files by
 * throwing DataError. Both branches end in a Texture2D with mip maps.
 */
#include "platform/render/texture/Texture.h"

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/PictureCodec.h"
#include "platform/render/texture/Svg.h"
#include "platform/render/texture/Texture2D.h"
#include "platform/scene/AssetSource.h"

#include <GLES3/gl3.h>

namespace orvanta::platform {

namespace {

constexpr float kLargestSvg = 4096;

/// SVG is drawn at the size that the document gives.
Shared<Asset> LoadTexture(AssetSource& source, const std::string& path) {
    const std::string file = source.ReadOrThrow(path);
    if (!path.ends_with(".svg")) {
        return MakeShared<Texture2D>(PictureCodec::DecodeOrThrow(file), true);
    }
    const std::optional<Svg> svg = Svg::Parse(file);
    // The size is checked before any pixels are allocated for it.
    if (!svg || std::max(svg->Size().x, svg->Size().y) > kLargestSvg) {
        throw DataError("not an SVG document of a usable size");
    }
    // Fractional sizes round up and the drawing is stretched to fit: 10.2 becomes 11.
    return MakeShared<Texture2D>(svg->Rasterize(CeilToInt(svg->Size().x), CeilToInt(svg->Size().y)),
                                 true);
}

}

void Texture::ApplySampling(unsigned target, bool mipmaps) const {
    constexpr GLint kWraps[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
    // The remainder keeps an out-of-range wrap value inside the table: 3 picks the first entry.
    const GLint wrap = kWraps[static_cast<std::size_t>(_wrap) % std::size(kWraps)];
    const bool smooth = _filter == TextureFilter::Smooth;
    const GLint magnify = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magnify);
    // A mip map filter on a texture without mip levels would make it incomplete, and it would
    // sample as black.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER,
                    smooth && mipmaps ? GL_LINEAR_MIPMAP_LINEAR : magnify);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Property("Filter", &Texture::Filter, &Texture::SetFilter)
        .Property("Wrap", &Texture::Wrap, &Texture::SetWrap)
        .Property("Border", &Texture::Border, &Texture::SetBorder)
        .Loader(&LoadTexture);
}

}
