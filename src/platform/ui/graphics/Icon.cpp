/*
 * Draws an icon as one tinted quad, whose mask is rasterized from the packaged SVG once for each
 * name and pixel size and then found in the atlas.
 */
#include "platform/ui/graphics/Icon.h"

#include "platform/base/Log.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/Svg.h"
#include "platform/scene/AssetSource.h"

namespace orvanta::platform {
namespace {

constexpr int kLargestIcon = 512;
constexpr int kAlphaChannel = 3;

Mask DrawIcon(const std::string& name, int pixels) {
    const std::optional<std::string> text = AssetSource::Packaged().Read("icons/" + name + ".svg");
    const std::optional<Svg> svg = text ? Svg::Parse(*text) : std::nullopt;
    if (!svg) {
        Log::Error("[Icon] There is no icon \"{}\"", name);
        // The atlas stores an empty entry for an empty mask, so the error is not logged again at
        // every rebuild.
        return {};
    }
    const Picture picture = svg->Rasterize(pixels, pixels);
    Mask mask(pixels, pixels);
    for (std::size_t i = 0; i < mask.coverage.size(); ++i) {
        // Only alpha is kept; the colours in the SVG have no effect.
        mask.coverage[i] = picture.Bytes()[i * picture.BytesPerPixel() + kAlphaChannel];
    }
    // Half the size to the left and below makes the pen the icon's centre.
    mask.origin = Vector2(-0.5f * pixels);
    return mask;
}

}

void Icon::SetSize(float size) {
    if (ChangeLook(_size, size)) {
        MarkLayoutDirty();
    }
}

void Icon::PopulateMesh(UiMesh& mesh, const Rect& rect) {
    if (_name.empty()) {
        return;
    }
    // Size 24 at scale 2 gives 48 pixels. Size 300 would need 600, is held to 512 and so covers
    // only 256 units.
    const int pixels = Clamp(RoundToInt(_size * mesh.PixelScale()), 1, kLargestIcon);
    const MaskAtlas::Key key{MaskAtlas::Kind::Icon, std::hash<std::string>()(_name), {pixels}};
    mesh.AddMask(MaskAtlas::Instance().Find(key, [&] { return DrawIcon(_name, pixels); }),
                 rect.Center(), GetColor());
}

void Icon::Describe(TypeBuilder<Icon>& type) {
    type.Base<Graphic>()
        .Field("Name", &Icon::_name, &Icon::SetName)
        .Field("Size", &Icon::_size, &Icon::SetSize);
}

}
