#pragma once

#include "platform/scene/Component.h"
#include "ui/color/ColorSchemeAssets.h"

namespace orvanta {

/// Holds the colour collection in force for the UI below it.
class ColorSchemeManager final : public platform::Component {
public:
    std::optional<Color> GetColor(const SOColorSchemeReference* key) const;
    SOUIColorScheme* GetColorScheme(const SOColorSchemeReference* key) const;

    static void Describe(platform::TypeBuilder<ColorSchemeManager>& type);

private:
    Shared<SOUIColorCollection> _collection;
};

/// Takes colours from a manager: at its first update, and whenever it is given another one.
class ColorSchemeClient : public platform::Component {
public:
    /// The nearest one on the object or above it, unless one is set.
    ColorSchemeManager* ColorManager();
    void SetColorManager(ColorSchemeManager* manager);

    virtual void Apply() = 0;

    void FirstUpdate() override { Apply(); }

    static void Describe(platform::TypeBuilder<ColorSchemeClient>& type);

private:
    Ref<ColorSchemeManager> _colorManager;
};

}
