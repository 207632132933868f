#include "ui/color/ColorSchemedObject.h"

#include "platform/reflect/TypeBuilder.h"
#include "ui/layout/UIHelper.h"

namespace orvanta {

void ColorSchemedObject::SetID(SOColorSchemeReference* key) {
    if (key != _ID) {
        _ID = key;
        Apply();
    }
}

void ColorSchemedObject::Describe(platform::TypeBuilder<ColorSchemedObject>& type) {
    type.Base<ColorSchemeClient>()
        .Field("_ID", &ColorSchemedObject::_ID)
        .Property("ID", &ColorSchemedObject::ID, &ColorSchemedObject::SetID);
}

void ColorSchemedGraphic::Describe(platform::TypeBuilder<ColorSchemedGraphic>& type) {
    type.Base<ColorSchemedObject>().Field("_graphic", &ColorSchemedGraphic::_graphic);
}

void ColorSchemedShadow::Describe(platform::TypeBuilder<ColorSchemedShadow>& type) {
    type.Base<ColorSchemedObject>().Field("_effect", &ColorSchemedShadow::_effect);
}

void ColorSchemedSelectable::Apply() {
    const SOUIColorScheme* scheme = ColorManager() ? ColorManager()->GetColorScheme(ID()) : nullptr;
    if (_selectable && scheme) {
        UIHelper::ApplyColorScheme(*_selectable, scheme, _colorSchemeSet);
    }
}

void ColorSchemedSelectable::Describe(platform::TypeBuilder<ColorSchemedSelectable>& type) {
    type.Base<ColorSchemedObject>()
        .Field("_selectable", &ColorSchemedSelectable::_selectable)
        .Field("_colorSchemeSet", &ColorSchemedSelectable::_colorSchemeSet);
}

}
