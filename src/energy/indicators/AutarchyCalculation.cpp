/*
 * Looks up a figure in a table by power, then consumption, then index, and writes it to a text.
 * The power picker selects an entry, whose rows refill the consumption picker; that one selects a
 * row, and the index selects a number within it. Each change runs down this chain and ends in
 * Recalculate, which shows 0 when the selection leads to no number. RegisterUI has to run before
 * the pickers have any effect.
 */
#include "energy/indicators/AutarchyCalculation.h"

#include "platform/services/Culture.h"
#include "platform/ui/text/Text.h"
#include "ui/pickers/ItemSelection.h"

namespace orvanta {

namespace {

// Floats are compared exactly, so `value` must be the very number stored in the row; 2.5 does not
// find 2.4999. Null rows are passed over, and the first of several equal ones is taken.
template <class Row>
std::shared_ptr<Row> FindRow(const std::vector<std::shared_ptr<Row>>& rows, float Row::*key,
                             float value) {
    const auto found =
        std::ranges::find_if(rows, [&](const auto& row) { return row && (*row).*key == value; });
    return found != rows.end() ? *found : nullptr;
}

}

void AutarchyCalculation::RegisterUI() {
    // Dropping the old subscriptions first keeps a repeated call from handling each change twice.
    UnregisterUI();
    if (_floatItemSelectionConsumption) {
        _floatItemSelectionConsumption->ValueChanged().Add(
            this, &AutarchyCalculation::HandleFloatItemSelectionConsumptionChanged);
    }
    if (_floatItemSelectionPower) {
        _floatItemSelectionPower->ValueChanged().Add(
            this, &AutarchyCalculation::HandleFloatItemSelectionPowerChanged);
    }
}

void AutarchyCalculation::UnregisterUI() {
    for (FloatItemSelection* picker :
         {_floatItemSelectionConsumption.Get(), _floatItemSelectionPower.Get()}) {
        if (picker) {
            picker->ValueChanged().RemoveAll(this);
        }
    }
}

void AutarchyCalculation::SetPower(Entry entry) {
    // The new entry is stored and compared with the old one in one step. Choosing the same entry
    // again leaves the picker and the selected row as they are.
    if (std::exchange(_currentEntry, entry) == entry) {
        return;
    }
    // Taken before the picker is refilled: if the picker raises its event meanwhile,
    // SetConsumption replaces the current row.
    const SubEntry remembered = _currentSubEntry;
    const bool hasRows = entry && !entry->SubEntries.empty();
    if (_floatItemSelectionConsumption) {
        _floatItemSelectionConsumption->Clear();
    }
    if (_floatItemSelectionConsumption && hasRows) {
        std::vector<float> values;
        for (const SubEntry& row : entry->SubEntries) {
            // A null row still gets a value, 0, so that the picker's values stay in step with the
            // rows.
            values.push_back(row ? row->Consumption : 0);
        }
        _floatItemSelectionConsumption->SetValues(values);
    }
    const SubEntry first = hasRows ? entry->SubEntries.front() : nullptr;
    // The consumption is carried over to the new entry: after a row for 4000, its row for 4000 is
    // selected. If it has none, no row is selected. The first row is taken only when none was
    // selected before.
    SetConsumption(remembered ? FindSubEntry(remembered->Consumption) : first);
    // SetConsumption returns early when the row stays the same, so the text is written here in any
    // case.
    Recalculate();
}

void AutarchyCalculation::SetConsumption(SubEntry subEntry) {
    if (std::exchange(_currentSubEntry, subEntry) == subEntry) {
        return;
    }
    const bool keepsIndex =
        subEntry && !subEntry->Autarchy.empty() && _currentIndex <= subEntry->Autarchy.size();
    // SetIndex also recalculates, so the text follows the new row even when the index is kept.
    SetIndex(keepsIndex ? _currentIndex : 0);
}

void AutarchyCalculation::SetIndex(unsigned index) {
    _currentIndex = index;
    Recalculate();
}

void AutarchyCalculation::SetAutarchy(float value) {
    if (_textAutarchy) {
        _textAutarchy->SetContent(platform::Culture::Current().Format(value, "F0"));
    }
}

void AutarchyCalculation::HandleFloatItemSelectionPowerChanged(float value) {
    SetPower(FindRow(_entries, &AutarchyCalculationEntry::Power, value));
}

void AutarchyCalculation::HandleFloatItemSelectionConsumptionChanged(float value) {
    SetConsumption(FindSubEntry(value));
}

// Searches the current entry only, so SetPower must store the new entry before it calls this.
AutarchyCalculation::SubEntry AutarchyCalculation::FindSubEntry(float consumption) const {
    return _currentEntry ? FindRow(_currentEntry->SubEntries,
                                   &AutarchyCalculationSubEntry::Consumption, consumption)
                         : nullptr;
}

// The index is checked against the row at each use, since SetIndex accepts any number.
void AutarchyCalculation::Recalculate() {
    const bool known = _currentSubEntry && _currentIndex < _currentSubEntry->Autarchy.size();
    SetAutarchy(known ? _currentSubEntry->Autarchy[_currentIndex] : 0);
}

void AutarchyCalculationSubEntry::Describe(
    platform::TypeBuilder<AutarchyCalculationSubEntry>& type) {
    type.Field("_consumption", &AutarchyCalculationSubEntry::Consumption)
        .Field("_autarchy", &AutarchyCalculationSubEntry::Autarchy);
}

void AutarchyCalculationEntry::Describe(platform::TypeBuilder<AutarchyCalculationEntry>& type) {
    type.Field("_power", &AutarchyCalculationEntry::Power)
        .Field("_subEntries", &AutarchyCalculationEntry::SubEntries);
}

void AutarchyCalculation::Describe(platform::TypeBuilder<AutarchyCalculation>& type) {
    using Self = AutarchyCalculation;
    // The strings are the names under which the members are registered, and they can differ from
    // the members' own: "Autarchy" leads to SetAutarchy. Renaming a member leaves them as they
    // are.
    type.Field("_floatItemSelectionPower", &Self::_floatItemSelectionPower)
        .Field("_floatItemSelectionConsumption", &Self::_floatItemSelectionConsumption)
        .Field("_textAutarchy", &Self::_textAutarchy)
        .Field("_entries", &Self::_entries)
        .Property("Index", &Self::Index, &Self::SetIndex)
        .Handler("Initialize", &Self::Initialize)
        .Handler("RegisterUI", &Self::RegisterUI)
        .Handler("UnregisterUI", &Self::UnregisterUI)
        .Handler("Autarchy", &Self::SetAutarchy)
        .Handler("HandleFloatItemSelectionPowerChanged",
                 &Self::HandleFloatItemSelectionPowerChanged)
        .Handler("HandleFloatItemSelectionConsumptionChanged",
                 &Self::HandleFloatItemSelectionConsumptionChanged);
}

}
