/*
 * Moves the corners of a text's glyphs to whole world units, and keeps a chosen filter on the
 * glyph textures of listed fonts. The two classes work apart: one changes the mesh that the base
 * text has built, the other answers the event for a rebuilt font texture.
 */
#include "ui/text/CrispyText.h"

#include "platform/reflect/TypeBuilder.h"

#include <algorithm>

namespace orvanta {

void CrispyText::PopulateMesh(platform::UiMesh& mesh, const Rect& rect) {
    // Keeps a corner that is on a whole unit already from falling to the one below by rounding.
    constexpr float kSlack = 1e-3f;
    Text::PopulateMesh(mesh, rect);
    const platform::Transform& transform = GetTransform();
    for (platform::UiVertex& vertex : mesh.vertices) {
        // Rounded in world space and taken back to local: a corner at 10.7 moves to 10, while one
        // at 9.9995 becomes 10.0005 with the slack and lands on 10, not 9.
        const Vector3 world = transform.TransformPoint({vertex.position, 0});
        vertex.position = transform.InverseTransformPoint(glm::floor(world + kSlack));
    }
}

void CrispyFont::ApplyFont() {
    for (platform::Font* font : _fonts) {
        if (font) {
            font->GlyphTexture().SetFilter(_filterMode);
        }
    }
}

void CrispyFont::Activated() {
    platform::Font::TextureRebuilt().Add(this, &CrispyFont::HandleTextureRebuilt);
}

void CrispyFont::Deactivated() {
    platform::Font::TextureRebuilt().RemoveAll(this);
}

void CrispyFont::HandleTextureRebuilt(platform::Font* font) {
    // The event is shared by all fonts, so one that is not listed is left alone.
    if (font && std::ranges::count(_fonts, font, &Shared<platform::Font>::Get) > 0) {
        font->GlyphTexture().SetFilter(_filterMode);
    }
}

void CrispyFont::Describe(platform::TypeBuilder<CrispyFont>& type) {
    type.Field("_fonts", &CrispyFont::_fonts)
        .Field("_filterMode", &CrispyFont::_filterMode)
        .Handler("ApplyFont", &CrispyFont::ApplyFont);
}

}
