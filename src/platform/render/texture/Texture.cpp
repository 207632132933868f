#include "platform/render/texture/Texture.h"

#include "platform/reflect/TypeBuilder.h"

#include <GLES3/gl3.h>

namespace orvanta::platform {

void Texture::ApplySampling(unsigned target, bool mipmaps) const {
    constexpr GLint kWraps[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
    const GLint wrap = kWraps[static_cast<std::size_t>(_wrap) % std::size(kWraps)];
    const bool smooth = _filter == TextureFilter::Smooth;
    const GLint magnify = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER,
                    smooth && mipmaps ? GL_LINEAR_MIPMAP_LINEAR : magnify);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Property("Filter", &Texture::Filter, &Texture::SetFilter)
        .Property("Wrap", &Texture::Wrap, &Texture::SetWrap)
        .Property("Border", &Texture::Border, &Texture::SetBorder);
}

}
