/*
 * Checks how a day's samples become curves, and how consumers, indicators and texts follow them.
 * Samples come either from literal lists or from CSV text through Chapter24hResources; SetValues
 * puts them into a TimeValueModel, whose events are wired in the loaded JSON to the components
 * under test. Values hold from one sample to the next instead of being blended, which is why
 * expected periods end one minute before the sample that closes them. The self-sufficiency table
 * is tested apart from the model.
 */
#include "energy/day/TimeValueModel.h"

#include "energy/EnergyTest.h"
#include "energy/day/Chapter24hResources.h"
#include "energy/day/ConsumerState.h"
#include "energy/indicators/AutarchyCalculation.h"
#include "platform/ui/text/Text.h"
#include "resources/csv/ParseCSVHelper.h"

#include <sstream>

namespace orvanta {
namespace {

using testing::ElementsAre;
using Property = TimeValueModel::PropertyName;
using Periods = std::vector<std::pair<int, int>>;

class DayModel : public EnergyTest {
protected:
    /// The first and last minutes of each stretch in which a consumer of that mode is on.
    Periods OnPeriods(std::string_view mode, const DaySamples& samples) {
        // Doubled braces are fmt's escape for single ones; only the mode is filled in. The curve
        // event has to be wired before SetValues runs, because that call is what hands the
        // consumer its curve.
        Load(fmt::format(R"([{{"name": "Day", "components": {{"ConsumerState": {{}},
            "TimeValueModel": {{"_curveChanged": [{{"call": "HandleCurveChanged"}}]}},
            "ConsumerCurveByTimeValueModel": {{"_mode": "{}", "_timeValueModel": ".", "_consumer": "."}}}}}}])",
                         mode));
        Get<TimeValueModel>("Day").SetValues(Property::PowerGeneration, samples);

        Periods periods;
        ConsumerState& consumer = Get<ConsumerState>("Day");
        for (int minute = 0; minute < 1440; ++minute) {
            consumer.HandleTimeChanged(minute);
            if (consumer.StateProperty() != ConsumerState::State::On) {
                continue;
            }
            // A minute that does not follow directly on the last one opens a new stretch. After
            // 378, minute 1061 starts a second pair, whose end then moves along with each further
            // minute.
            if (periods.empty() || periods.back().second != minute - 1) {
                periods.emplace_back(minute, minute);
            }
            periods.back().second = minute;
        }
        return periods;
    }

    // Takes the times from column 0 and the values from column 1. The first line of the text is a
    // header, and errors in a cell come out as exceptions.
    static DaySamples Column(const std::string& csv) {
        std::istringstream reader(csv);
        return Chapter24hResources::GetCSVValues(ParseCSVHelper::ParseCSV(reader, true, 0), 0, 1);
    }
};

TEST_F(DayModel, ConsumersFollowTheActivePeriodsToTheMinute) {
    const DaySamples day{{0, 0}, {360, 2.5f}, {1080, 0}};
    // The 2.5 set at minute 360 holds until the sample at 1080, so 1079 is the last minute on.
    EXPECT_EQ(OnPeriods("Continous", day), (Periods{{360, 1079}}));
    // Here the consumer runs only for the first and the last 19 minutes of the period: 360 to 378
    // and 1061 to 1079.
    EXPECT_EQ(OnPeriods("StartEnd", day), (Periods{{360, 378}, {1061, 1079}}));
    // Pulses that overlap share their keys.
    EXPECT_EQ(OnPeriods("StartEnd", {{0, 0}, {101, 1}, {130, 0}}), (Periods{{101, 119}}));
    // A hundredth of the range is still off, and a period that never ends is dropped.
    EXPECT_EQ(OnPeriods("Continous", {{0, 0}, {100, 10}, {200, 10.5f}, {300, 0}, {400, 1000}}),
              (Periods{{200, 299}}));
}

TEST_F(DayModel, IndicatorsShowTheValuesOfTheMinute) {
    Load(R"([{"name": "Day", "components": {
        "TimeValueModel": {
            "_curveChanged": [{"call": "HandleCurveChanged"}],
            "_powerChargeChanged": [{"call": "SetBatteryLifeTo"}],
            "_powerChargeStatusChanged": [{"to": "Charging", "call": "SetActive"}],
            "_powerHeatPumpConsumptionChanged": [{"call": "CheckPumpTemp"}]},
        "BatterySymbolControl": {"_tawCharge": "Charging"},
        "PumpTempControl": {"pumpTempControl": "Pump", "_thermoScale": "Pump", "_timeValueModel": "."}}},
        {"name": "Charging", "components": {"TransAnimateWidth": {}}},
        {"name": "Pump", "components": {"TransAnimateWidth": {}}}])");
    TimeValueModel& model = Get<TimeValueModel>("Day");
    model.SetValues(Property::Charge, {{0, 10}, {10, 75}, {20, 75}, {30, 15}});
    model.SetValues(Property::PowerHeatPumpConsumption, {{0, 0}, {10, 500}, {20, 1}, {30, 2000}});

    // A charge of 75 gives a width of 0.75, and 500 out of the pump's largest value of 2000 gives
    // 0.25.
    model.HandleTimeChanged(10);
    EXPECT_TRUE(Find("Charging").Active());
    EXPECT_FLOAT_EQ(Find("Charging").GetTransform().LocalScale().x, 0.75f);
    EXPECT_FLOAT_EQ(Find("Pump").GetTransform().LocalScale().x, 0.25f);
    // The charge is the same 75 as at minute 10, so the charging symbol goes off although the
    // battery is far from empty. The pump's 1 out of 2000 is too little to show.
    model.HandleTimeChanged(20);
    EXPECT_FALSE(Find("Charging").Active());
    EXPECT_FALSE(Find("Pump").Active());

    // A flat curve has no scale to show its value on.
    model.SetValues(Property::PowerHeatPumpConsumption, {{0, 300}});
    // No new minute is reported in between: setting the values alone updates the pump. It comes
    // on, and its width is still the 0.25 from minute 10.
    EXPECT_TRUE(Find("Pump").Active());
    EXPECT_FLOAT_EQ(Find("Pump").GetTransform().LocalScale().x, 0.25f);
}

TEST_F(DayModel, MinutesRunOnOverTheEndOfAMonthAndGapsAreFilled) {
    // The rows are out of order and two have no value. The 1st of April at 00:00 becomes minute
    // 1440 of the day before; sorted, the gap at 15 has nothing ahead of it and becomes 0, while
    // the one at 1440 takes over the 5 from 720.
    const DaySamples samples = Chapter24hResources::FillValues(
        Column("t;v\n31.03.2026 00:15;\n01.04.2026 00:00;\n31.03.2026 12:00;5\n\n"));
    std::vector<std::pair<int, float>> plain;
    for (const PairIntFloat& sample : samples) {
        plain.emplace_back(sample.Key(), sample.Value());
    }
    EXPECT_THAT(plain, ElementsAre(std::pair(15, 0), std::pair(720, 5), std::pair(1440, 5)));
}

TEST_F(DayModel, ACellOfTheWrongKindIsAnError) {
    // In turn: a time that is none, a value that is no number, and a row that lacks its second
    // column.
    for (const char* row : {"noon;5", "31.03.2026 12:00;much", "31.03.2026 12:00"}) {
        EXPECT_THROW(Column(std::string("t;v\n") + row), std::runtime_error) << row;
    }
}

TEST_F(DayModel, TheSelfSufficiencyTableKeepsTheConsumptionAcrossPowers) {
    Load(R"([{"name": "Table", "rect": {}, "components": {"Text": {}, "AutarchyCalculation": {
        "_textAutarchy": ".", "_entries": [
            {"_power": 5, "_subEntries": [{"_consumption": 3000, "_autarchy": [30, 61.6]},
                                          {"_consumption": 4000, "_autarchy": [25, 50]}]},
            {"_power": 10, "_subEntries": [{"_consumption": 4000, "_autarchy": [35, 70]}]},
            {"_power": 15, "_subEntries": [{"_consumption": 5000, "_autarchy": [40, 80]}]}]}}}])");
    AutarchyCalculation& table = Get<AutarchyCalculation>("Table");
    const platform::Text& text = Get<platform::Text>("Table");

    table.HandleFloatItemSelectionConsumptionChanged(3000);
    table.HandleFloatItemSelectionPowerChanged(5);
    // Index 1 picks the second number of the matching _autarchy list, here 61.6, which is shown
    // rounded.
    table.SetIndex(1);
    EXPECT_EQ(text.Content(), "62");
    // The consumption changes first, while the power is still 5. Choosing 10 must then find the
    // entry for 4000 and show 70; power 15 has no entry for 4000, so the text falls back to 0.
    table.HandleFloatItemSelectionConsumptionChanged(4000);
    table.HandleFloatItemSelectionPowerChanged(10);
    EXPECT_EQ(text.Content(), "70");
    table.HandleFloatItemSelectionPowerChanged(15);
    EXPECT_EQ(text.Content(), "0");
}

TEST_F(DayModel, AGapLeavesTheMinutesAroundItAlone) {
    TimeValueModel& model = Add<TimeValueModel>();
    model.SetValues(Property::PowerGeneration, {{0, 3}, {10, std::nanf("")}, {20, 7}});

    const platform::Curve& curve = *model.GetCurve(Property::PowerGeneration);
    EXPECT_EQ(curve.Evaluate(9), 3);
    // NaN is unequal even to itself, so it has to be asked for with isnan. It must not spread to
    // minute 9, which still holds the 3.
    EXPECT_TRUE(std::isnan(curve.Evaluate(10)));
    EXPECT_EQ(curve.Evaluate(20), 7);
}

}
}
