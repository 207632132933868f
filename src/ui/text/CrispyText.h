#pragma once

#include "platform/render/texture/Texture.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/Text.h"

#include <vector>

namespace orvanta {

/// A text whose glyph corners lie on whole world units.
class CrispyText final : public platform::Text {
protected:
    void PopulateMesh(platform::UiMesh& mesh, const Rect& rect) override;
};

/// While active, sets the filter of its fonts' glyph textures each time they are rebuilt.
class CrispyFont final : public platform::Component {
public:
    void ApplyFont();

    void Activated() override;
    void Deactivated() override;

    static void Describe(platform::TypeBuilder<CrispyFont>& type);

private:
    void HandleTextureRebuilt(platform::Font* font);

    std::vector<Shared<platform::Font>> _fonts;
    platform::TextureFilter _filterMode = platform::TextureFilter::Point;
};

}
