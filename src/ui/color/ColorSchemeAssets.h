#pragma once

#include "core/values/Pair.h"
#include "platform/base/Asset.h"
#include "platform/base/Enum.h"

#include <optional>
#include <vector>

namespace orvanta {

/// Which colours of a scheme are used. Normal also stands for the colour of a plain graphic.
enum class EColorSchemeSet {
    Normal = 1,
    Highlighted = 2,
    Pressed = 4,
    Disabled = 8,
    SetTargetWhite = 16
};
void EnableFlags(EColorSchemeSet);

/// A key for colours and schemes; only its identity counts.
class SOColorSchemeReference final : public platform::Asset {};

class SOUIColorScheme final : public platform::Asset {
public:
    Color ColorSelectableNormal{1, 1, 1, 1};
    Color ColorSelectableHighlight{0.96f, 0.96f, 0.96f, 1};
    Color ColorSelectablePressed{0.78f, 0.78f, 0.78f, 1};
    Color ColorSelectableDisabled{0.78f, 0.78f, 0.78f, 0.5f};
    Color ColorGraphic{0, 0, 0, 0};

    static void Describe(platform::TypeBuilder<SOUIColorScheme>& type);
};

using PairSOColorSchemeReferenceSOUIColorScheme =
    Pair<Shared<SOColorSchemeReference>, Shared<SOUIColorScheme>>;
using PairSOColorSchemeReferenceColor = Pair<Shared<SOColorSchemeReference>, Color>;

/// Schemes and single colours by key. The first entry wins, and a null key is a key too.
class SOUIColorCollection final : public platform::Asset {
public:
    std::optional<Color> GetColor(const SOColorSchemeReference* key) const;
    SOUIColorScheme* GetColorScheme(const SOColorSchemeReference* key) const;

    static void Describe(platform::TypeBuilder<SOUIColorCollection>& type);

private:
    std::vector<PairSOColorSchemeReferenceSOUIColorScheme> _colorSchemes;
    std::vector<PairSOColorSchemeReferenceColor> _colors;
};

}
