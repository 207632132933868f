/*
 * Connects four pickers with the battery model through a control. A user's choice goes from the
 * picker to a handler, then through ControlForChoice() to the control; a model change comes back
 * through HandlePropertyChanged(), which refills or moves the matching picker. Since a moved
 * picker reports in the same way as a user's choice, the frame number is noted before pickers are
 * refilled or moved, and choices reported in that frame are dropped. Without this the two
 * directions could feed each other. A change of rows or columns goes to the control instead, which
 * is given the new size.
 */
#include "energy/battery/panels/BatteryInputValuesDisplay.h"

#include "energy/battery/model/BatteryInputValuesControl.h"
#include "platform/scene/Time.h"
#include "ui/pickers/ItemSelection.h"

namespace orvanta {
namespace {

// The settings are made before the handler is added, so a report they might cause does not reach
// this display.
template <class Picker, class Handler>
void Listen(const Ref<Picker>& picker, BatteryInputValuesDisplay* display, Handler handler) {
    if (!picker) {
        return;
    }
    picker->SetSelectsDefaultValue(false);
    // This branch is compiled only for the number pickers, so the string picker needs no
    // SetFormat().
    if constexpr (std::is_same_v<Picker, IntItemSelection>) {
        picker->SetFormat(std::string(BatteryInputValuesDisplay::kFormat));
    }
    picker->ValueChanged().Add(display, handler);
}

template <class Picker>
void StopListening(const Ref<Picker>& picker, BatteryInputValuesDisplay* display) {
    if (picker) {
        picker->ValueChanged().RemoveAll(display);
    }
}

template <class Picker, class T>
void Refill(const Ref<Picker>& picker, const BatteryConfiguratorModel::Choices<T>& choices) {
    if (picker) {
        // A model without choices gives the picker an empty list instead of leaving the old
        // entries in it.
        picker->SetValues(choices.value_or(std::vector<T>()));
        picker->Initialize();
    }
}

template <class Picker, class T>
void Select(const Ref<Picker>& picker, const T& value) {
    if (picker) {
        picker->SetValue(value);
    }
}

}

void BatteryInputValuesDisplay::HandleTopolyWidgetValueChanged(const std::string& value) {
    if (BatteryInputValuesControl* control = ControlForChoice()) {
        control->SetTopology(value);
    }
}

void BatteryInputValuesDisplay::HandleInsolationWidgetValueChanged(int value) {
    if (BatteryInputValuesControl* control = ControlForChoice()) {
        control->SetInsolation(value);
    }
}

void BatteryInputValuesDisplay::HandleSystemPowerWidgetValueChanged(int value) {
    if (BatteryInputValuesControl* control = ControlForChoice()) {
        control->SetSystemPower(value);
    }
}

void BatteryInputValuesDisplay::HandleConsumptionWidgetValueChanged(int value) {
    if (BatteryInputValuesControl* control = ControlForChoice()) {
        control->SetConsumption(value);
    }
}

void BatteryInputValuesDisplay::SetIgnoreValueChangedEvent(bool) {
    // Noting the frame needs no matching reset: a guard set in frame 120 no longer matches in
    // frame 121. Everything reported in the rest of frame 120 is ignored, a real choice included.
    _handleValueChangedPrevention = platform::Time::FrameCount();
}

bool BatteryInputValuesDisplay::PreventHandleWidgetValueChanged() const {
    return _handleValueChangedPrevention == platform::Time::FrameCount();
}

// The handlers get null both in a guarded frame and when no control is assigned, so their one
// check covers both cases.
BatteryInputValuesControl* BatteryInputValuesDisplay::ControlForChoice() const {
    if (PreventHandleWidgetValueChanged()) {
        return nullptr;
    }
    return _batteryInputValuesControl;
}

void BatteryInputValuesDisplay::Register(BatteryConfiguratorModel* model) {
    BatteryView::Register(model);
    Listen(_selectionTopology, this, &BatteryInputValuesDisplay::HandleTopolyWidgetValueChanged);
    Listen(_selectionInsolation, this,
           &BatteryInputValuesDisplay::HandleInsolationWidgetValueChanged);
    Listen(_selectionSystemPower, this,
           &BatteryInputValuesDisplay::HandleSystemPowerWidgetValueChanged);
    Listen(_selectionConsumption, this,
           &BatteryInputValuesDisplay::HandleConsumptionWidgetValueChanged);
    // The control gets the size before the pickers are filled, so the lists below are read from
    // the model after that call. The guard has to precede the refills, since the handlers are
    // already attached and a refill may report a choice.
    UpdateAvailableTopologies(*model);
    SetIgnoreValueChangedEvent(true);
    SetTopologyValues(*model);
    SetInsolationValues(*model);
    SetConsumptionValues(*model);
    SetSystemPowerValues(*model);
}

void BatteryInputValuesDisplay::Unregister(BatteryConfiguratorModel* model) {
    BatteryView::Unregister(model);
    // Takes off what Listen() added, so that the pickers no longer call a display that has left
    // its model.
    StopListening(_selectionTopology, this);
    StopListening(_selectionInsolation, this);
    StopListening(_selectionSystemPower, this);
    StopListening(_selectionConsumption, this);
}

void BatteryInputValuesDisplay::HandlePropertyChanged(BatteryConfiguratorModel& model,
                                                      std::string_view key) {
    using Self = BatteryInputValuesDisplay;
    // Built once and shared by all displays. The map's keys are views, so they rely on the Keys
    // constants outliving it. The keys for a list of values refill a picker; those for a single
    // value only move its selection.
    static const std::map<std::string_view, void (Self::*)(const BatteryConfiguratorModel&)>
        reactions{
            {Keys::BatterySystemRowsProperty, &Self::UpdateAvailableTopologies},
            {Keys::BatterySystemColumnsProperty, &Self::UpdateAvailableTopologies},
            {Keys::TopologyValuesProperty, &Self::SetTopologyValues},
            {Keys::TopologyProperty, &Self::SetTopology},
            {Keys::InsolationValuesProperty, &Self::SetInsolationValues},
            {Keys::InsolationProperty, &Self::SetInsolation},
            {Keys::SolarSystemPowerValuesProperty, &Self::SetSystemPowerValues},
            {Keys::SolarSystemPowerProperty, &Self::SetSystemPower},
            {Keys::ConsumptionPerYearValuesProperty, &Self::SetConsumptionValues},
            {Keys::ConsumptionPerYearProperty, &Self::SetConsumption},
        };
    // Set ahead of the lookup, so a key with no reaction here guards the frame too. When a
    // picker's choice changes the model, this also stops the report that the picker's own update
    // causes from reaching the control again.
    SetIgnoreValueChangedEvent(true);
    if (const auto reaction = reactions.find(key); reaction != reactions.end()) {
        (this->*reaction->second)(model);
    }
}

void BatteryInputValuesDisplay::UpdateAvailableTopologies(const BatteryConfiguratorModel& model) {
    if (_batteryInputValuesControl) {
        _batteryInputValuesControl->SetTopology(model.BatterySystemRows(),
                                                model.BatterySystemColumns());
    }
}

void BatteryInputValuesDisplay::SetTopologyValues(const BatteryConfiguratorModel& model) {
    // The list has to be in place before the selection is made, because refilling afterwards could
    // lose it. The other three refills keep the same order.
    Refill(_selectionTopology, model.TopologyValues());
    SetTopology(model);
}

void BatteryInputValuesDisplay::SetInsolationValues(const BatteryConfiguratorModel& model) {
    Refill(_selectionInsolation, model.InsolationValues());
    SetInsolation(model);
}

void BatteryInputValuesDisplay::SetSystemPowerValues(const BatteryConfiguratorModel& model) {
    Refill(_selectionSystemPower, model.SolarSystemPowerValues());
    SetSystemPower(model);
}

void BatteryInputValuesDisplay::SetConsumptionValues(const BatteryConfiguratorModel& model) {
    Refill(_selectionConsumption, model.ConsumptionPerYearValues());
    SetConsumption(model);
}

void BatteryInputValuesDisplay::SetTopology(const BatteryConfiguratorModel& model) {
    Select(_selectionTopology, model.Topology().value_or(""));
}

void BatteryInputValuesDisplay::SetInsolation(const BatteryConfiguratorModel& model) {
    Select(_selectionInsolation, model.Insolation());
}

void BatteryInputValuesDisplay::SetSystemPower(const BatteryConfiguratorModel& model) {
    Select(_selectionSystemPower, model.SolarSystemPower());
}

void BatteryInputValuesDisplay::SetConsumption(const BatteryConfiguratorModel& model) {
    Select(_selectionConsumption, model.ConsumptionPerYear());
}

void BatteryInputValuesDisplay::Describe(platform::TypeBuilder<BatteryInputValuesDisplay>& type) {
    using Self = BatteryInputValuesDisplay;
    type.Field("_selectionTopology", &Self::_selectionTopology)
        .Field("_selectionInsolation", &Self::_selectionInsolation)
        .Field("_selectionSystemPower", &Self::_selectionSystemPower)
        .Field("_selectionConsumption", &Self::_selectionConsumption)
        .Field("_batteryInputValuesControl", &Self::_batteryInputValuesControl)
        .Property("PreventHandleWidgetValueChanged", &Self::PreventHandleWidgetValueChanged)
        .Handler("SetIgnoreValueChangedEvent", &Self::SetIgnoreValueChangedEvent);
}

}
