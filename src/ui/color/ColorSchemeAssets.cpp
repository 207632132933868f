#include "ui/color/ColorSchemeAssets.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

namespace {

template <class Value>
std::optional<Value> Lookup(const std::vector<Pair<Shared<SOColorSchemeReference>, Value>>& pairs,
                            const SOColorSchemeReference* key) {
    for (const auto& pair : pairs) {
        if (pair.Key() == key) {
            return pair.Value();
        }
    }
    return std::nullopt;
}

}

void SOUIColorScheme::Describe(platform::TypeBuilder<SOUIColorScheme>& type) {
    type.Field("ColorSelectableNormal", &SOUIColorScheme::ColorSelectableNormal)
        .Field("ColorSelectableHighlight", &SOUIColorScheme::ColorSelectableHighlight)
        .Field("ColorSelectablePressed", &SOUIColorScheme::ColorSelectablePressed)
        .Field("ColorSelectableDisabled", &SOUIColorScheme::ColorSelectableDisabled)
        .Field("ColorGraphic", &SOUIColorScheme::ColorGraphic);
}

std::optional<Color> SOUIColorCollection::GetColor(const SOColorSchemeReference* key) const {
    return Lookup(_colors, key);
}

SOUIColorScheme* SOUIColorCollection::GetColorScheme(const SOColorSchemeReference* key) const {
    return Lookup(_colorSchemes, key).value_or(nullptr);
}

void SOUIColorCollection::Describe(platform::TypeBuilder<SOUIColorCollection>& type) {
    type.Field("_colorSchemes", &SOUIColorCollection::_colorSchemes)
        .Field("_colors", &SOUIColorCollection::_colors);
}

}
