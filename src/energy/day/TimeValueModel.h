#pragma once

#include "core/event/ArgumentEvents.h"
#include "energy/day/DaySamples.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// The energy day's step curves over minutes. Each value has an event, raised when it changes.
class TimeValueModel final : public platform::Component {
public:
    enum class PropertyName {
        PowerGeneration = 0,
        PowerConsumption = 1,
        PowerFeedIn = 2,
        Charge = 3,
        TextIDs = 4,
        PowerHeatPumpConsumption = 5,
    };
    static constexpr int kPropertyCount = 6;
    using PropertyNameArgumentEvent = Event<PropertyName>;

    /// Rebuilds one curve and evaluates all of them again at the last minute handled.
    void SetValues(PropertyName property, const DaySamples& samples);
    void HandleTimeChanged(int minuteOfDay);

    /// These three answer nothing for a value outside the enumeration.
    const platform::Curve* GetCurve(PropertyName property) const;
    /// Without keys, the largest float and its negative.
    std::optional<PairFloatFloat> GetMinMaxValues(PropertyName property) const;
    /// The periods, in minutes, that lie above a hundredth of the curve's range. One that is still
    /// open at the last key is left out.
    std::optional<std::vector<PairFloatFloat>> GetActiveHours(PropertyName property) const;

    static void Describe(platform::TypeBuilder<TimeValueModel>& type);

private:
    /// Raises the event unless the value is the one that it was last raised with.
    template <class T>
    static void Report(const Event<T>& event, std::optional<T>& last, T value);

    float ValueOf(PropertyName property) const;
    /// For a const model and for one to change.
    template <class Model>
    static auto CurveOf(Model& model, PropertyName property) -> decltype(&model._curveCharge);
    void RebuildChargeStatus(const DaySamples& samples);

    PropertyNameArgumentEvent _curveChanged;
    FloatArgumentEvent _powerGenerationChanged;
    FloatArgumentEvent _powerConsumptionChanged;
    FloatArgumentEvent _powerFeedInChanged;
    FloatArgumentEvent _powerChargeChanged;
    BoolArgumentEvent _powerChargeStatusChanged;
    IntArgumentEvent _textIDChanged;
    FloatArgumentEvent _powerHeatPumpConsumptionChanged;

    platform::Curve _curvePowerGeneration;
    platform::Curve _curvePowerConsumption;
    platform::Curve _curvePowerFeedIn;
    platform::Curve _curveCharge;
    platform::Curve _curveChargeStatus;
    platform::Curve _curveTextIDs;
    platform::Curve _curvePowerHeatPumpConsumption;

    int _time = 0;
    std::optional<float> _powerGeneration;
    std::optional<float> _powerConsumption;
    std::optional<float> _powerFeedIn;
    std::optional<float> _charge;
    std::optional<bool> _chargeStatus;
    std::optional<float> _powerHeatPumpConsumption;
    std::optional<int> _textIDs;
};

}
