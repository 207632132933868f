/*
 * Colours controls and graphics straight from a scheme asset. The component goes through its links
 * at its first update, and each link chooses by the type of its target how the scheme is applied.
 * After that the component destroys itself, so it does not follow later changes of a scheme. The
 * overloads that take a colour or state colours rewrite the caller's value and ignore the link's
 * target.
 */
#include "ui/color/UIColorScheme.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "ui/layout/UIHelper.h"

namespace orvanta {

bool UIColorSchemeLink::ApplyScheme() const {
    if (!_uiBehaviour) {
        Log::Warning("ColorSchemeLink.ApplyScheme: no behaviour set.");
        return false;
    }
    // A control is tried before a graphic because it takes colours for several states, while a
    // graphic takes just one.
    if (auto* control = dynamic_cast<platform::Selectable*>(_uiBehaviour.Get())) {
        UIHelper::ApplyColorScheme(*control, _colorSchemeAsset, _colorSchemeSet);
        return true;
    }
    if (auto* graphic = dynamic_cast<platform::Graphic*>(_uiBehaviour.Get())) {
        graphic->SetColor(
            UIHelper::GetColorSchemeColor(graphic->GetColor(), _colorSchemeAsset, _colorSchemeSet));
        return true;
    }
    Log::Warning("ColorSchemeLink.ApplyScheme: behaviour not suitable to set a color.");
    return false;
}

void UIColorSchemeLink::ApplyScheme(platform::StateColors& colors) const {
    colors =
        UIHelper::GetColorSchemeColorBlockCorrected(colors, _colorSchemeAsset, _colorSchemeSet);
}

void UIColorSchemeLink::ApplyScheme(Color& color) const {
    color = UIHelper::GetColorSchemeColor(color, _colorSchemeAsset, _colorSchemeSet);
}

void UIColorSchemeLink::Describe(platform::TypeBuilder<UIColorSchemeLink>& type) {
    type.Field("_uiBehaviour", &UIColorSchemeLink::_uiBehaviour)
        .Field("_colorSchemeAsset", &UIColorSchemeLink::_colorSchemeAsset)
        .Field("_colorSchemeSet", &UIColorSchemeLink::_colorSchemeSet);
}

void UIColorScheme::FirstUpdate() {
    for (const UIColorSchemeLink& link : _colorSchemeLinks) {
        // A failed link does not stop the loop. The link's own warning names no object, so this
        // one adds the owner's name.
        if (!link.ApplyScheme()) {
            Log::Warning("ColorScheme.Start: apply color scheme failed on {}", Owner().Name());
        }
    }
    // Must come last, since the links belong to this component. The owner itself stays.
    platform::Destroy(this);
}

void UIColorScheme::Describe(platform::TypeBuilder<UIColorScheme>& type) {
    type.Field("colorSchemeLinks", &UIColorScheme::_colorSchemeLinks);
}

}
