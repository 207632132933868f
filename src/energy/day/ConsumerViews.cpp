/*
 * Shows a consumer's state by a light or by a material. The handlers in the base class reduce each
 * event to a bool and pass it to the virtual Show, which is where the two views differ.
 */
#include "energy/day/ConsumerViews.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/render/lighting/Light.h"

namespace orvanta {

void ConsumerView::Describe(platform::TypeBuilder<ConsumerView>& type) {
    type.Handler("HandleConsumerStateChanged", &ConsumerView::HandleConsumerStateChanged)
        .Handler("HandleCosumerStateOn", &ConsumerView::HandleCosumerStateOn)
        .Handler("HandleConsumerStateOff", &ConsumerView::HandleConsumerStateOff);
}

void ConsumerLight::SetLight(bool on) {
    if (_light) {
        _light->SetEnabled(on);
    }
}

void ConsumerLight::Describe(platform::TypeBuilder<ConsumerLight>& type) {
    type.Base<ConsumerView>()
        .Field("_light", &ConsumerLight::_light)
        .Handler("SetLight", &ConsumerLight::SetLight);
}

void ConsumerSwitchMaterial::Show(bool on) {
    if (_materialAccess.Invalid()) {
        return;
    }
    // The original has to be fetched before the first SetMaterial below, because afterwards the
    // slot may hold the switch material. Later calls keep what was fetched, so a material put into
    // the slot from elsewhere is replaced at the next change.
    if (!_materialOriginal) {
        _materialOriginal = _materialAccess.Material();
    }
    SetMaterial(on ? _materialSwitch : _materialOriginal);
}

void ConsumerSwitchMaterial::Describe(platform::TypeBuilder<ConsumerSwitchMaterial>& type) {
    type.Base<ConsumerView>()
        .Field("_materialOriginal", &ConsumerSwitchMaterial::_materialOriginal)
        .Field("_materialSwitch", &ConsumerSwitchMaterial::_materialSwitch)
        .Field("_materialAccess", &ConsumerSwitchMaterial::_materialAccess)
        .Handler("SetMaterial", &ConsumerSwitchMaterial::SetMaterial);
}

}
