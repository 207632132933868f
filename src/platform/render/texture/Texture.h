#pragma once

#include "platform/base/Asset.h"
#include "platform/base/Types.h"

namespace orvanta::platform {

template <class T>
class TypeBuilder;

enum class TextureFilter { Point, Smooth };
enum class TextureWrap { Clamp, Repeat, Mirror };

/// Anything a shader can sample or a UI image can show. (0, 0) is the bottom left.
class Texture : public Asset {
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    Vector2 Size() const { return Vector2(Width(), Height()); }

    TextureFilter Filter() const { return _filter; }
    void SetFilter(TextureFilter filter) { _filter = filter; }
    TextureWrap Wrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap) { _wrap = wrap; }

    /// The pixels at the left, top, right and bottom that nine-slicing does not stretch.
    Vector4 Border() const { return _border; }
    void SetBorder(Vector4 border) { _border = border; }

    /// For the renderer: brings the context's copy up to date and binds it to the current unit.
    virtual void Bind() = 0;

    static void Describe(TypeBuilder<Texture>& type);

protected:
    void ApplySampling(unsigned target, bool mipmaps) const;

private:
    TextureFilter _filter = TextureFilter::Smooth;
    TextureWrap _wrap = TextureWrap::Clamp;
    Vector4 _border{0};
};

}
