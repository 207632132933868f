/*
 * Keeps a picture in memory and a device copy that lags behind it. Edits change the picture at
 * once and mark a range of rows as stale; Bind creates the device copy if there is none, charges
 * it to the budget and uploads the stale rows. Editing therefore needs no context, while binding
 * does.
 */
#include "platform/render/texture/Texture2D.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Graphics.h"
#include "platform/render/texture/PictureCodec.h"

#include <fmt/format.h>

#include <GLES3/gl3.h>

namespace orvanta::platform {

namespace {

struct Layout {
    GLint stored;
    GLenum channels;
    GLenum type;
};

// Indexed by the value of PixelFormat, so the entries must stay in the order of that enum.
constexpr Layout kLayouts[] = {
    {GL_R8, GL_RED, GL_UNSIGNED_BYTE},
    {GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE},
    {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_RGBA16F, GL_RGBA, GL_FLOAT},
};

}

Texture2D::Texture2D(Picture picture, bool mipmaps)
    : _picture(std::move(picture)), _mipmaps(mipmaps) {}

Texture2D::Texture2D(int width, int height, PixelFormat format, bool mipmaps)
    : Texture2D(Picture(width, height, format), mipmaps) {}

Shared<Texture2D> Texture2D::Decode(std::string_view file, std::string_view name) {
    std::optional<Picture> picture = PictureCodec::Decode(file, name);
    if (!picture) {
        return nullptr;
    }
    auto texture = MakeShared<Texture2D>(std::move(*picture), true);
    texture->SetName(std::string(name));
    return texture;
}

void Texture2D::SetPicture(Picture picture) {
    // A device copy of another shape cannot be reused, so it goes together with its charge, and a
    // refused upload may be tried again.
    if (picture.Width() != Width() || picture.Height() != Height() ||
        picture.Format() != Format()) {
        _texture = {};
        _uploaded.Release();
        _refused = false;
    }
    _picture = std::move(picture);
    MarkRows(0, Height());
}

void Texture2D::SetRegion(const Picture& picture, int x, int y) {
    _picture.Paste(picture, x, y);
    MarkRows(y, y + picture.Height());
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    _picture.SetPixel(x, y, color);
    MarkRows(y, y + 1);
}

// Computed from the readable pixels, not the device's copy: level 2 averages a 4 x 4 block, 16
// pixels.
Color Texture2D::MipPixel(int level) const {
    const int size = 1 << level;
    glm::dvec4 sum(0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            sum += Pixel(x, y).ToVector();
        }
    }
    return Color::FromVector(sum / static_cast<double>(size * size));
}

void Texture2D::ReadPixels(const Rect& area, int x, int y) {
    SetRegion(Graphics::ReadPixels(area), x, y);
}

void Texture2D::Bind() {
    const Layout& layout = kLayouts[static_cast<int>(Format())];
    const bool isNew = !_texture;
    const bool mipmaps = _mipmaps && Format() != PixelFormat::RgbaFloat;
    if (isNew) {
        // Mip maps add a third. A refused copy leaves nothing bound, which draws as black.
        const std::size_t bytes = _picture.Bytes().size() * (mipmaps ? 4 : 3) / 3;
        // A 64 x 64 picture at four bytes a pixel has 16384 bytes and is charged 21845 with mip
        // maps. Testing `_refused` first keeps a refused texture from asking again at each bind.
        if (_refused ||
            !_uploaded.Resize(bytes, fmt::format("a texture of {} x {}", Width(), Height()),
                              Name())) {
            _refused = true;
            glBindTexture(GL_TEXTURE_2D, 0);
            return;
        }
        _texture = GlObject(GlObject::Kind::Texture);
        // The storage is allocated without data below, so every row has to be uploaded whatever
        // was marked before.
        MarkRows(0, Height());
    }
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    ApplySampling(GL_TEXTURE_2D, mipmaps);
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, layout.stored, Width(), Height(), 0, layout.channels,
                     layout.type, nullptr);
    }

    // Taking the range also empties it. Marked rows may lie outside the picture, so they are
    // clamped here: -4 to 6 uploads rows 0 to 5.
    const int begin = std::max(std::exchange(_staleBegin, 0), 0);
    const int end = std::min(std::exchange(_staleEnd, 0), Height());
    if (begin >= end || _picture.IsEmpty()) {
        return;
    }
    // Rows are packed without padding. A five-pixel RGB row has 15 bytes, which the default
    // alignment of 4 would read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, Width(), end - begin, layout.channels, layout.type,
                    _picture.Row(begin).data());
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Texture2D::Released() {
    _picture = {};
    _texture = {};
    _uploaded.Release();
}

// Equal ends mean that nothing is stale, so a first range replaces them instead of stretching from
// row 0. Later ranges are merged: row 10 and then row 20 give 10 to 21, end excluded, and the rows
// between are uploaded too.
void Texture2D::MarkRows(int begin, int end) {
    const bool wasFresh = _staleBegin == _staleEnd;
    _staleBegin = wasFresh ? begin : std::min(_staleBegin, begin);
    _staleEnd = wasFresh ? end : std::max(_staleEnd, end);
}

void Texture2D::Describe(TypeBuilder<Texture2D>& type) {
    type.Base<Texture>();
}

}
