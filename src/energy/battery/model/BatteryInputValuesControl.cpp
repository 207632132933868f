/*
 * Keeps the user's choices consistent with the autarky table, whose rows nest: insolation holds
 * powers, a power holds consumptions, a consumption holds autarkies by number of packs. The public
 * setters find the rows for the levels above and then enter the cascade of static steps at their
 * own level. Each step stores its value, refreshes the list below and calls the next step, down to
 * the autarky. The static steps never call the public setters, so a restart from the top cannot
 * loop.
 */
#include "energy/battery/model/BatteryInputValuesControl.h"

#include "energy/battery/model/ChapterBatteryConfigurator.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {
namespace {

/// From either size on, a system is a QV9.
constexpr int kQV9Rows = 9;
constexpr int kQV9Columns = 4;

// The three overloads give Find, Choose and KeysOf one way to read the key at any level of the
// table.
int KeyOf(const ROBatteryConfigurator::InsolationInfo& row) {
    return row.Insolation();
}

int KeyOf(const ROBatteryConfigurator::PowerInfo& row) {
    return row.Power();
}

int KeyOf(const ROBatteryConfigurator::ConsumptionInfo& row) {
    return row.Consumption();
}

// Returns a pointer into the rows, valid as long as they are, or null. Of several rows with one
// key the first wins.
template <class Rows>
const typename Rows::value_type* Find(const Rows& rows, int key) {
    const auto row = std::ranges::find(rows, key, [](const auto& each) { return KeyOf(each); });
    return row != rows.end() ? &*row : nullptr;
}

/// The row with that key, else the first, else one whose key is 0 and that has nothing below it.
template <class Row>
const Row& Choose(std::span<const Row> rows, int key) {
    // Static, because the function returns a reference that has to outlive the call. An empty
    // table thus leads through the whole cascade with zeros and empty lists.
    static const Row none;
    const Row* row = Find(rows, key);
    return row ? *row : rows.empty() ? none : rows.front();
}

// The result is a set list even without rows, so it differs from a list that was never written.
template <class Row>
BatteryConfiguratorModel::Choices<int> KeysOf(std::span<const Row> rows) {
    std::vector<int> keys;
    for (const Row& row : rows) {
        keys.push_back(KeyOf(row));
    }
    return keys;
}

}

void BatteryInputValuesControl::SetTopology(const std::string& value) {
    if (BatteryConfiguratorModel* model = Model()) {
        model->SetTopology(value);
    }
}

// Both sizes have to stay below their bound: 8 x 3 is a QV7, while 9 x 1 and 2 x 4 are QV9. It
// never yields DC, which can only be set by name.
void BatteryInputValuesControl::SetTopology(int rows, int columns) {
    SetTopology(std::string(columns < kQV9Columns && rows < kQV9Rows ? kQV7 : kQV9));
}

void BatteryInputValuesControl::SetTopologyValues(const std::vector<std::string>& values) {
    if (BatteryConfiguratorModel* model = Model()) {
        model->SetTopologyValues(values);
    }
}

void BatteryInputValuesControl::SetInsolation(int value) {
    SetInsolationStatic(value, Model(), Table());
}

// The powers on offer depend on the insolation in the model. If the table lacks that insolation,
// the choice starts over at the top and the value passed in is not used. Without a model,
// SetInsolation does nothing.
void BatteryInputValuesControl::SetSystemPower(int value) {
    BatteryConfiguratorModel* model = Model();
    if (const auto* insolation = model ? Find(Table(), model->Insolation()) : nullptr) {
        SetSystemPowerStatic(value, model, insolation->PowerInfo());
    } else {
        SetInsolation(0);
    }
}

// Needs both levels above. If one is absent it falls back to SetSystemPower(0), which takes the
// power with key 0 or the first, and itself goes up to the insolation if need be.
void BatteryInputValuesControl::SetConsumption(int value) {
    BatteryConfiguratorModel* model = Model();
    const auto* insolation = model ? Find(Table(), model->Insolation()) : nullptr;
    if (const auto* power =
            insolation ? Find(insolation->PowerInfo(), model->SolarSystemPower()) : nullptr) {
        SetConsumptionPerYearStatic(value, model, power->ConsumptionInfo());
    } else {
        SetSystemPower(0);
    }
}

// Only looks up and never changes a choice: unlike the cascade it uses Find without a fallback, so
// an unknown key gives 0 instead of the first row's figure.
void BatteryInputValuesControl::SetAutarky(int packs) {
    BatteryConfiguratorModel* model = Model();
    if (!model) {
        return;
    }
    const auto* insolation = Find(Table(), model->Insolation());
    const auto* power =
        insolation ? Find(insolation->PowerInfo(), model->SolarSystemPower()) : nullptr;
    const auto* consumption =
        power ? Find(power->ConsumptionInfo(), model->ConsumptionPerYear()) : nullptr;
    if (consumption && packs <= kMostPacksWithAutarky) {
        SetAutarkyStatic(model, consumption->Autarkies(), packs);
    } else {
        // With an empty list no number of packs is in range, so this stores 0.
        SetAutarkyStatic(model, {}, 0);
    }
}

void BatteryInputValuesControl::SetInsolationStatic(int value, BatteryConfiguratorModel* model,
                                                    InsolationRows rows) {
    if (!model) {
        return;
    }
    const auto& row = Choose(rows, value);
    model->SetInsolation(row.Insolation());
    // The list is written before the power is chosen, so it already shows the new rows when the
    // power changes.
    SetSystemPowerValuesStatic(model, row.PowerInfo());
    // Passes the present power on, so it survives if the new rows have it: 8 stays 8 with rows 5,
    // 8, 10 and becomes 5 with rows 5, 10.
    SetSystemPowerStatic(model->SolarSystemPower(), model, row.PowerInfo());
}

void BatteryInputValuesControl::SetSystemPowerStatic(int value, BatteryConfiguratorModel* model,
                                                     PowerRows rows) {
    if (!model) {
        return;
    }
    const auto& row = Choose(rows, value);
    model->SetSolarSystemPower(row.Power());
    SetConsumptionPerYearValuesStatic(model, row.ConsumptionInfo());
    SetConsumptionPerYearStatic(model->ConsumptionPerYear(), model, row.ConsumptionInfo());
}

void BatteryInputValuesControl::SetConsumptionPerYearStatic(int value,
                                                            BatteryConfiguratorModel* model,
                                                            ConsumptionRows rows) {
    if (!model) {
        return;
    }
    const auto& row = Choose(rows, value);
    model->SetConsumptionPerYear(row.Consumption());
    // Uses the size in the model at this moment, so rows and columns have to be set before the
    // cascade runs.
    SetAutarkyStatic(model, row.Autarkies(), model->PackCount());
}

void BatteryInputValuesControl::SetAutarkyStatic(BatteryConfiguratorModel* model,
                                                 std::span<const int> autarkies, int packs) {
    if (!model) {
        return;
    }
    // The list is indexed by the number of packs itself, so entry 0 belongs to 0 packs and a list
    // of 11 entries covers up to 10. The lower check is needed because the model accepts negative
    // sizes.
    const bool known = packs >= 0 && packs < std::ssize(autarkies) && model->Topology() != kQV9;
    model->SetBatterySystemAutarky(known ? autarkies[packs] : 0);
}

void BatteryInputValuesControl::SetSystemPowerValuesStatic(BatteryConfiguratorModel* model,
                                                           PowerRows rows) {
    const auto values = KeysOf(rows);
    // Checked first because the model notifies on every written list. The same powers in another
    // order count as equal, and the old order stays.
    if (model && ArraysDifferent(values, model->SolarSystemPowerValues())) {
        model->SetSolarSystemPowerValues(values);
    }
}

void BatteryInputValuesControl::SetConsumptionPerYearValuesStatic(BatteryConfiguratorModel* model,
                                                                  ConsumptionRows rows) {
    const auto values = KeysOf(rows);
    if (model && ArraysDifferent(values, model->ConsumptionPerYearValues())) {
        model->SetConsumptionPerYearValues(values);
    }
}

// The span does not own the rows. With no chapter or resource it is empty, which the cascade
// handles.
BatteryInputValuesControl::InsolationRows BatteryInputValuesControl::Table() const {
    const ROBatteryConfigurator* resource =
        _chapterBatteryConfigurator ? _chapterBatteryConfigurator->Resource() : nullptr;
    return resource ? resource->InsolationInfos() : InsolationRows();
}

void BatteryInputValuesControl::Describe(platform::TypeBuilder<BatteryInputValuesControl>& type) {
    using Self = BatteryInputValuesControl;
    // SetTopology is entered twice under one name; Overload picks each by its parameters, as the
    // plain member name would be ambiguous.
    type.Field("_chapterBatteryConfigurator", &Self::_chapterBatteryConfigurator)
        .Handler("SetTopology", Overload<const std::string&>(&Self::SetTopology))
        .Handler("SetTopology", Overload<int, int>(&Self::SetTopology))
        .Handler("SetTopologyValues", &Self::SetTopologyValues)
        .Handler("SetInsolation", &Self::SetInsolation)
        .Handler("SetSystemPower", &Self::SetSystemPower)
        .Handler("SetConsumption", &Self::SetConsumption)
        .Handler("SetAutarky", &Self::SetAutarky);
}

}
