/*
 * Chooses one of three localisation IDs from the topology and the number of packs, and gives it to
 * the localised text. Registering sets the note once; after that, a change of rows, columns or
 * topology picks it anew.
 */
#include "energy/battery/panels/BatteryConfiguratorHintText.h"

#include "content_framework/localisation/UILocalisedText.h"
#include "energy/battery/model/BatteryInputValuesControl.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void BatteryConfiguratorHintText::Register(BatteryConfiguratorModel* model) {
    BatteryView::Register(model);
    UpdateHintText(*model);
}

void BatteryConfiguratorHintText::HandlePropertyChanged(BatteryConfiguratorModel& model,
                                                        std::string_view key) {
    if (IsOneOf(key, {Keys::BatterySystemRowsProperty, Keys::BatterySystemColumnsProperty,
                      Keys::TopologyProperty})) {
        UpdateHintText(model);
    }
}

void BatteryConfiguratorHintText::UpdateHintText(const BatteryConfiguratorModel& model) {
    const std::string& id = HintFor(model);
    // The ID is set only when it differs, so a resize that keeps the same note leaves the text
    // element alone.
    if (_uiLocalisedText && _uiLocalisedText->ID() != id) {
        _uiLocalisedText->SetID(id);
    }
}

const std::string& BatteryConfiguratorHintText::HintFor(
    const BatteryConfiguratorModel& model) const {
    // QV9 is tested first and so wins over the pack count. An unset topology does not match and
    // falls through to it.
    if (model.Topology() == BatteryInputValuesControl::kQV9) {
        return _idQV9;
    }
    // Exactly the limit still gets the default note; one pack more switches it.
    return model.PackCount() > BatteryInputValuesControl::kMostPacksWithAutarky ? _idNoAutarky
                                                                                : _idDefault;
}

void BatteryConfiguratorHintText::Describe(
    platform::TypeBuilder<BatteryConfiguratorHintText>& type) {
    type.Field("_uiLocalisedText", &BatteryConfiguratorHintText::_uiLocalisedText)
        .Field("_idDefault", &BatteryConfiguratorHintText::_idDefault)
        .Field("_idQV9", &BatteryConfiguratorHintText::_idQV9)
        .Field("_idNoAutarky", &BatteryConfiguratorHintText::_idNoAutarky);
}

}
