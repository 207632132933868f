#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class Text;
}

class FloatItemSelection;

struct AutarchyCalculationSubEntry {
    float Consumption = 0;
    /// In percent, by column.
    std::vector<float> Autarchy;

    static void Describe(platform::TypeBuilder<AutarchyCalculationSubEntry>& type);
};

struct AutarchyCalculationEntry {
    float Power = 0;
    std::vector<std::shared_ptr<AutarchyCalculationSubEntry>> SubEntries;

    static void Describe(platform::TypeBuilder<AutarchyCalculationEntry>& type);
};

/// Looks self-sufficiency up by system power, consumption and a column, and shows it; 0 where the
/// table has nothing.
class AutarchyCalculation final : public platform::Component {
public:
    using Entry = std::shared_ptr<AutarchyCalculationEntry>;
    using SubEntry = std::shared_ptr<AutarchyCalculationSubEntry>;

    void Initialize() { RegisterUI(); }
    void RegisterUI();
    void UnregisterUI();

    const std::vector<Entry>& Entries() const { return _entries; }
    void SetEntries(std::vector<Entry> entries) { _entries = std::move(entries); }
    const Entry& Power() const { return _currentEntry; }
    /// Keeps the consumption if the new row has it. The consumption picker is emptied, and shows
    /// the row's values at its next Initialize.
    void SetPower(Entry entry);
    const SubEntry& Consumption() const { return _currentSubEntry; }
    void SetConsumption(SubEntry subEntry);
    unsigned Index() const { return _currentIndex; }
    void SetIndex(unsigned index);
    void SetAutarchy(float value);

    void HandleFloatItemSelectionPowerChanged(float value);
    void HandleFloatItemSelectionConsumptionChanged(float value);

    void Removed() override { UnregisterUI(); }

    static void Describe(platform::TypeBuilder<AutarchyCalculation>& type);

private:
    SubEntry FindSubEntry(float consumption) const;
    void Recalculate();

    Ref<FloatItemSelection> _floatItemSelectionPower;
    Ref<FloatItemSelection> _floatItemSelectionConsumption;
    Ref<platform::Text> _textAutarchy;
    std::vector<Entry> _entries;
    Entry _currentEntry;
    SubEntry _currentSubEntry;
    unsigned _currentIndex = 0;
};

}
