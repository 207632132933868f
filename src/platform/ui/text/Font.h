#pragma once

#include "platform/base/Asset.h"
#include "platform/base/Event.h"

namespace orvanta::platform {

class Texture;
template <class T>
class TypeBuilder;

/// The interface font, in all its weights. There is only the one, which files name
/// "fonts/Inter.font".
class Font final : public Asset {
public:
    static Font& Default();
    /// Raised when glyphs have been added to a font's texture.
    static Event<Font*>& TextureRebuilt();

    Texture& GlyphTexture() const;

    static void Describe(TypeBuilder<Font>& type);
};

}
