/*
 * Declares a view that formats the model's sizes, results and topology into text elements.
 */
#pragma once

#include "energy/battery/model/BatteryBindings.h"

namespace orvanta {

namespace platform {
class Text;
}

/// Writes the results into text elements, in metres, kWh and kW. A figure of 0 shows as a dash.
class BatteryConfiguratorValueDisplay final : public BatteryView {
public:
    // IntFormat is for the column and pack counts, FloatFormat for width and height, and
    // Float1Format for capacity and performance.
    static constexpr std::string_view IntFormat = "N0";
    static constexpr std::string_view FloatFormat = "F2";
    static constexpr std::string_view Float1Format = "F1";

    static void Describe(platform::TypeBuilder<BatteryConfiguratorValueDisplay>& type);

private:
    void Register(BatteryConfiguratorModel* model) override;
    void HandlePropertyChanged(BatteryConfiguratorModel& model, std::string_view key) override;
    void UpdateDisplay(const BatteryConfiguratorModel& model);

    // This one shows the number of columns, which is also the number of bases, one under each
    // stack.
    Ref<platform::Text> _textBase;
    Ref<platform::Text> _textPacks;
    Ref<platform::Text> _textWidth;
    Ref<platform::Text> _textHeight;
    Ref<platform::Text> _textCapacity;
    Ref<platform::Text> _textPerformance;
    Ref<platform::Text> _textAutarky;
    Ref<platform::Text> _textTopology;
};

}
