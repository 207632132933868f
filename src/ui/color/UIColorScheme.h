#pragma once

#include "platform/ui/controls/Selectable.h"
#include "ui/color/ColorSchemeAssets.h"

#include <vector>

namespace orvanta {

/// A scheme for a control or a graphic, with no manager between them.
struct UIColorSchemeLink {
    /// False, with a warning, when there is nothing that takes a colour.
    bool ApplyScheme() const;
    void ApplyScheme(platform::StateColors& colors) const;
    void ApplyScheme(Color& color) const;

    static void Describe(platform::TypeBuilder<UIColorSchemeLink>& type);

    Ref<platform::Component> _uiBehaviour;
    Shared<SOUIColorScheme> _colorSchemeAsset;
    EColorSchemeSet _colorSchemeSet{};
};

/// Applies its links once, and is gone.
class UIColorScheme final : public platform::Component {
public:
    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<UIColorScheme>& type);

private:
    std::vector<UIColorSchemeLink> _colorSchemeLinks;
};

}
