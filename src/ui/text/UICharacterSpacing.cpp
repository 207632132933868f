/*
 * Changes the gaps between a text's characters by moving the vertices of its mesh, and reports a
 * preferred width to match. Both take the gap from GapOf, so the drawn and the reported spacing
 * share one unit.
 */
#include "ui/text/UICharacterSpacing.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/text/Text.h"

#include <algorithm>

namespace orvanta {

namespace {

float GapOf(const platform::Text& text, float spacing) {
    constexpr float kHundredths = 100;
    // A spacing of 50 at font size 20 gives a gap of 10.
    return spacing * text.Size() / kHundredths;
}

}

void UICharacterSpacing::SetSpacing(float spacing) {
    if (std::exchange(_fSpacing, spacing) != spacing) {
        MarkGraphicDirty();
    }
}

void UICharacterSpacing::ModifyVertices(std::vector<platform::UiVertex>& vertices) const {
    auto* text = Owner().GetComponent<platform::Text>();
    if (!text || !IsActiveAndEnabled()) {
        return;
    }
    const float gap = GapOf(*text, _fSpacing);
    const float side = platform::AlignmentPoint(text->Align()).x;
    constexpr std::size_t kVertices = platform::UiMesh::kQuadVertices;
    for (const platform::TextLine& line : text->Layout().GetLines()) {
        for (int i = 0; i < line.characterCount; ++i) {
            const std::size_t first = (line.firstCharacter + i) * kVertices;
            // The layout may list more characters than the mesh has quads for.
            if (first + kVertices > vertices.size()) {
                return;
            }
            for (platform::UiVertex& vertex : std::span(vertices).subspan(first, kVertices)) {
                // With 5 characters and a gap of 10, a side of 0 moves them by 0 to 40, a side of
                // 0.5 by -20 to 20, and a side of 1 by -40 to 0.
                vertex.position.x += gap * (i - side * (line.characterCount - 1));
            }
        }
    }
}

std::optional<float> UICharacterSpacing::preferredWidth() const {
    auto* text = Owner().GetComponent<platform::Text>();
    if (!text) {
        return std::nullopt;
    }
    // An empty text counts as one character here, which gives 0 gaps rather than -1.
    const int gaps = std::max(text->Length(), 1) - 1;
    return *text->PreferredSize(platform::kAcross) +
           GapOf(*text, _fSpacing) * static_cast<float>(gaps);
}

void UICharacterSpacing::Describe(platform::TypeBuilder<UICharacterSpacing>& type) {
    type.Field("_fSpacing", &UICharacterSpacing::_fSpacing)
        .Property("Spacing", &UICharacterSpacing::Spacing, &UICharacterSpacing::SetSpacing);
}

}
