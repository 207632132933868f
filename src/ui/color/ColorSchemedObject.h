#pragma once

#include "platform/ui/controls/Selectable.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/MeshEffect.h"
#include "ui/color/ColorSchemeManager.h"

#include <limits>

namespace orvanta {

/// Colours one thing by a key. A key that the collection lacks changes nothing.
class ColorSchemedObject : public ColorSchemeClient {
public:
    SOColorSchemeReference* ID() const { return _ID; }
    void SetID(SOColorSchemeReference* key);

    static void Describe(platform::TypeBuilder<ColorSchemedObject>& type);

protected:
    template <class Target>
    void ApplyColorTo(Target* target) {
        const std::optional<Color> color =
            ColorManager() ? ColorManager()->GetColor(_ID) : std::nullopt;
        if (target && color) {
            target->SetColor(*color);
        }
    }

private:
    Shared<SOColorSchemeReference> _ID;
};

class ColorSchemedGraphic final : public ColorSchemedObject {
public:
    void Apply() override { ApplyColorTo(_graphic.Get()); }

    static void Describe(platform::TypeBuilder<ColorSchemedGraphic>& type);

private:
    Ref<platform::Graphic> _graphic;
};

class ColorSchemedShadow final : public ColorSchemedObject {
public:
    void Apply() override { ApplyColorTo(_effect.Get()); }

    static void Describe(platform::TypeBuilder<ColorSchemedShadow>& type);

private:
    Ref<platform::DropShadow> _effect;
};

class ColorSchemedSelectable final : public ColorSchemedObject {
public:
    void Apply() override;

    static void Describe(platform::TypeBuilder<ColorSchemedSelectable>& type);

private:
    Ref<platform::Selectable> _selectable;
    EColorSchemeSet _colorSchemeSet{std::numeric_limits<int>::max()};
};

}
