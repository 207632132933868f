/*
 * Declares a model view that picks a note's localisation ID from the topology and pack count and
 * passes it to a text element.
 */
#pragma once

#include "energy/battery/model/BatteryBindings.h"

namespace orvanta {

class UILocalisedText;

/// The note below the results, which says why some are missing when they are.
class BatteryConfiguratorHintText final : public BatteryView {
public:
    static void Describe(platform::TypeBuilder<BatteryConfiguratorHintText>& type);

private:
    void Register(BatteryConfiguratorModel* model) override;
    void HandlePropertyChanged(BatteryConfiguratorModel& model, std::string_view key) override;
    void UpdateHintText(const BatteryConfiguratorModel& model);
    const std::string& HintFor(const BatteryConfiguratorModel& model) const;

    Ref<UILocalisedText> _uiLocalisedText;
    // These are IDs for UILocalisedText::SetID(), not display text. HintFor() returns references
    // to them, so it relies on them being members.
    std::string _idDefault = "C_BATTERYCONFIG_NOTE";
    std::string _idQV9 = "C_BATTERYCONFIG_NOTE_QV9";
    std::string _idNoAutarky = "C_BATTERYCONFIG_NOTE_NOAUTARKY";
};

}
