#pragma once

#include "energy/battery/model/BatteryBindings.h"
#include "platform/math/Scalar.h"

namespace orvanta {

class BatteryInputValuesControl;
class IntItemSelection;
class StringItemSelection;

/// Binds the four pickers to the model in both directions. A picker that is refilled or moved by
/// the model reports that as a choice, so all reports are ignored in a frame in which that happens.
class BatteryInputValuesDisplay final : public BatteryView {
public:
    static constexpr std::string_view kFormat = "N0";

    void HandleTopolyWidgetValueChanged(const std::string& value);
    void HandleInsolationWidgetValueChanged(int value);
    void HandleSystemPowerWidgetValueChanged(int value);
    void HandleConsumptionWidgetValueChanged(int value);

    /// Guards the current frame, whatever the argument.
    void SetIgnoreValueChangedEvent(bool);
    bool PreventHandleWidgetValueChanged() const;

    static void Describe(platform::TypeBuilder<BatteryInputValuesDisplay>& type);

private:
    void Register(BatteryConfiguratorModel* model) override;
    void Unregister(BatteryConfiguratorModel* model) override;
    void HandlePropertyChanged(BatteryConfiguratorModel& model, std::string_view key) override;

    void UpdateAvailableTopologies(const BatteryConfiguratorModel& model);
    // These refill a picker with the model's choices, and select the model's value.
    void SetTopologyValues(const BatteryConfiguratorModel& model);
    void SetInsolationValues(const BatteryConfiguratorModel& model);
    void SetSystemPowerValues(const BatteryConfiguratorModel& model);
    void SetConsumptionValues(const BatteryConfiguratorModel& model);
    // These only select.
    void SetTopology(const BatteryConfiguratorModel& model);
    void SetInsolation(const BatteryConfiguratorModel& model);
    void SetSystemPower(const BatteryConfiguratorModel& model);
    void SetConsumption(const BatteryConfiguratorModel& model);

    /// The control, unless reports are being ignored.
    BatteryInputValuesControl* ControlForChoice() const;

    Ref<StringItemSelection> _selectionTopology;
    Ref<IntItemSelection> _selectionInsolation;
    Ref<IntItemSelection> _selectionSystemPower;
    Ref<IntItemSelection> _selectionConsumption;
    Ref<BatteryInputValuesControl> _batteryInputValuesControl;
    int _handleValueChangedPrevention = platform::kLargestInt;
};

}
