#include "ui/color/ColorSchemeManager.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

std::optional<Color> ColorSchemeManager::GetColor(const SOColorSchemeReference* key) const {
    return _collection ? _collection->GetColor(key) : std::nullopt;
}

SOUIColorScheme* ColorSchemeManager::GetColorScheme(const SOColorSchemeReference* key) const {
    return _collection ? _collection->GetColorScheme(key) : nullptr;
}

void ColorSchemeManager::Describe(platform::TypeBuilder<ColorSchemeManager>& type) {
    type.Field("_collection", &ColorSchemeManager::_collection);
}

ColorSchemeManager* ColorSchemeClient::ColorManager() {
    if (!_colorManager) {
        _colorManager = Owner().GetComponentInParent<ColorSchemeManager>();
    }
    return _colorManager;
}

void ColorSchemeClient::SetColorManager(ColorSchemeManager* manager) {
    if (std::exchange(_colorManager, manager) != manager) {
        Apply();
    }
}

void ColorSchemeClient::Describe(platform::TypeBuilder<ColorSchemeClient>& type) {
    type.Field("_colorManager", &ColorSchemeClient::_colorManager)
        .Property("ColorManager", &ColorSchemeClient::ColorManager,
                  &ColorSchemeClient::SetColorManager)
        .Handler("Apply", &ColorSchemeClient::Apply);
}

}
