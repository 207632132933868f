#pragma once

#include "platform/ui/graphics/MeshEffect.h"

#include <vector>

namespace orvanta {

/// Spreads the characters of the text on its object, away from the side it is aligned to.
class UICharacterSpacing final : public platform::MeshEffect, public platform::LayoutElement {
public:
    /// In hundredths of the font size.
    float Spacing() const { return _fSpacing; }
    void SetSpacing(float spacing);

    void ModifyMesh(platform::UiMesh& mesh) override { ModifyVertices(mesh.vertices); }
    /// Six vertices a character; it stops where they run out.
    void ModifyVertices(std::vector<platform::UiVertex>& vertices) const;
    std::optional<float> PreferredSize(int axis) override {
        return axis == platform::kAcross ? preferredWidth() : preferredHeight();
    }
    /// The text's own, widened by a gap between each two characters of the whole text. The layout
    /// takes the larger of this and the text's own.
    std::optional<float> preferredWidth() const;
    /// None, so that the text's own counts.
    std::optional<float> preferredHeight() const { return std::nullopt; }

    static void Describe(platform::TypeBuilder<UICharacterSpacing>& type);

private:
    float _fSpacing = 0;
};

}
