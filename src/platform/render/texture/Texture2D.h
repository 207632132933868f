#pragma once

#include "platform/render/gl/GlObject.h"
#include "platform/render/texture/Picture.h"
#include "platform/render/texture/Texture.h"

namespace orvanta::platform {

/// A picture that can be drawn. Its pixels stay readable; changes are uploaded when it is next
/// used.
class Texture2D final : public Texture {
public:
    Texture2D() = default;
    explicit Texture2D(Picture picture, bool mipmaps = false);
    Texture2D(int width, int height, PixelFormat format = PixelFormat::Rgba8, bool mipmaps = false);

    /// From the bytes of a PNG, JPEG or EXR file, with mip maps. Absent, with an error logged,
    /// when the file is damaged.
    static Shared<Texture2D> Decode(std::string_view file, std::string_view name);

    int Width() const override { return _picture.Width(); }
    int Height() const override { return _picture.Height(); }
    PixelFormat Format() const { return _picture.Format(); }

    const Picture& Pixels() const { return _picture; }
    /// The size and format may change.
    void SetPicture(Picture picture);
    /// Replaces a part; only the rows it touches are uploaded again.
    void SetRegion(const Picture& picture, int x, int y);

    Color Pixel(int x, int y) const { return _picture.Pixel(x, y); }
    void SetPixel(int x, int y, const Color& color);
    /// The first pixel of a mip level: the mean of the bottom-left block of that size.
    Color MipPixel(int level) const;

    /// Copies a rectangle of the active render target to x, y.
    void ReadPixels(const Rect& area, int x = 0, int y = 0);

    void Bind() override;

    static void Describe(TypeBuilder<Texture2D>& type);

protected:
    void Released() override;

private:
    void MarkRows(int begin, int end);

    Picture _picture;
    bool _mipmaps = false;
    GlObject _texture;
    /// The device's copy, charged apart from the pixels that stay readable.
    HeldBytes _uploaded;
    /// Set when the device's copy was refused, until the picture changes.
    bool _refused = false;
    int _staleBegin = 0;
    int _staleEnd = 0;
};

}
