/*
 * Hands out one font object and one rebuild event from runtime-local storage, and lends the
 * painter's mask texture as the glyph texture.
 */
#include "platform/ui/text/Font.h"

#include "platform/base/RuntimeLocal.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/Texture2D.h"
#include "platform/ui/canvas/UiPainter.h"

namespace orvanta::platform {
namespace {

struct Fonts {
    Shared<Font> inter = MakeShared<Font>();
    Event<Font*> textureRebuilt;
};

}

Font& Font::Default() {
    return *RuntimeLocal<Fonts>().inter;
}

Event<Font*>& Font::TextureRebuilt() {
    return RuntimeLocal<Fonts>().textureRebuilt;
}

Texture& Font::GlyphTexture() const {
    return UiPainter::Instance().MaskTexture();
}

void Font::Describe(TypeBuilder<Font>& type) {
    // Ignores the source and the name, so any font asked for resolves to the default one.
    type.Loader([](AssetSource&, const std::string&) -> Shared<Asset> { return &Default(); });
}

}
