/*
 * Holds the day's series as curves over minutes and reports their values at the current minute.
 * SetValues builds a stepped curve from samples, announces it, and then repeats the last minute,
 * so that the value events follow the new data. HandleTimeChanged evaluates the curves and raises
 * an event for each value that differs from the last one reported. GetActiveHours works on the
 * keys of a curve instead, whatever the current minute is.
 */
#include "energy/day/TimeValueModel.h"

#include "platform/base/Log.h"
#include "platform/math/Scalar.h"

namespace orvanta {

namespace {

// The part of a curve's range, counted from its minimum, that still counts as inactive.
constexpr float kActiveShare = 0.01f;

}

void TimeValueModel::SetValues(PropertyName property, const DaySamples& samples) {
    platform::Curve* found = CurveOf(*this, property);
    if (!found) {
        return;
    }
    platform::Curve& curve = *found;
    curve.Clear();
    std::optional<float> previous;
    for (const PairIntFloat& sample : samples) {
        const auto minute = static_cast<float>(sample.Key());
        // Samples 5 at 0, 5 at 60 and 8 at 120 give the keys 5 at 0, 5 at 119 and 8 at 120.
        // Repeated values add no key, and the extra key a minute before a change holds the old
        // value until then, instead of a slope across the whole gap.
        if (sample.Value() != previous) {
            if (previous) {
                curve.AddKey(minute - 1, *previous);
            }
            curve.AddKey(minute, sample.Value());
            previous = sample.Value();
        }
        if (property == PropertyName::TextIDs && std::isnan(sample.Value())) {
            Log::Warning("key: {}", sample.Key());
        }
    }
    // Has to come before the calls below, since HandleTimeChanged evaluates the status curve too.
    if (property == PropertyName::Charge) {
        RebuildChargeStatus(samples);
    }
    _curveChanged.Raise(property);
    HandleTimeChanged(_time);
}

void TimeValueModel::RebuildChargeStatus(const DaySamples& samples) {
    _curveChargeStatus.Clear();
    // Starting from the last sample closes the day into a ring, so the first sample is compared
    // with the end of the day. The values 5, 7, 7, 4 give 1, 1, 0, 0: 5 is above the final 4,
    // while an equal value does not count as rising.
    float previous = samples.empty() ? 0 : samples.back().Value();
    for (const PairIntFloat& sample : samples) {
        const bool rises = sample.Value() > std::exchange(previous, sample.Value());
        _curveChargeStatus.AddKey(static_cast<float>(sample.Key()), rises ? 1 : 0);
    }
}

// The last value is empty until the first report, so that one is raised whatever it is. A float
// that is not a number differs from itself and is raised each time.
template <class T>
void TimeValueModel::Report(const Event<T>& event, std::optional<T>& last, T value) {
    if (std::exchange(last, value) != value) {
        event.Raise(value);
    }
}

float TimeValueModel::ValueOf(PropertyName property) const {
    // The curve is used without a check, so the property needs a case in CurveOf.
    return GetCurve(property)->Evaluate(static_cast<float>(_time));
}

void TimeValueModel::HandleTimeChanged(int minuteOfDay) {
    using enum PropertyName;
    _time = minuteOfDay;
    Report(_powerGenerationChanged, _powerGeneration, ValueOf(PowerGeneration));
    Report(_powerConsumptionChanged, _powerConsumption, ValueOf(PowerConsumption));
    Report(_powerFeedInChanged, _powerFeedIn, ValueOf(PowerFeedIn));
    Report(_powerChargeChanged, _charge, ValueOf(Charge));
    Report(_powerChargeStatusChanged, _chargeStatus,
           _curveChargeStatus.Evaluate(static_cast<float>(_time)) > 0);
    Report(_powerHeatPumpConsumptionChanged, _powerHeatPumpConsumption,
           ValueOf(PowerHeatPumpConsumption));
    // Rounded before the comparison, so a change too small to alter the whole number raises
    // nothing.
    Report(_textIDChanged, _textIDs, platform::RoundToInt(ValueOf(TextIDs)));
}

// One switch serves SetValues, which alters the curve, and the const GetCurve: the pointer type
// follows the constness of the model. A property without a case gives null, which the range and
// period queries turn into an empty optional.
template <class Model>
auto TimeValueModel::CurveOf(Model& model, PropertyName property) -> decltype(&model._curveCharge) {
    using enum PropertyName;
    switch (property) {
        case PowerGeneration:
            return &model._curvePowerGeneration;
        case PowerConsumption:
            return &model._curvePowerConsumption;
        case PowerFeedIn:
            return &model._curvePowerFeedIn;
        case Charge:
            return &model._curveCharge;
        case TextIDs:
            return &model._curveTextIDs;
        case PowerHeatPumpConsumption:
            return &model._curvePowerHeatPumpConsumption;
    }
    return nullptr;
}

const platform::Curve* TimeValueModel::GetCurve(PropertyName property) const {
    return CurveOf(*this, property);
}

std::optional<PairFloatFloat> TimeValueModel::GetMinMaxValues(PropertyName property) const {
    const platform::Curve* curve = GetCurve(property);
    if (!curve) {
        return std::nullopt;
    }
    // A curve without keys keeps these starting values, so its minimum is answered as larger than
    // its maximum.
    float min = platform::kLargestFloat;
    float max = -platform::kLargestFloat;
    for (const platform::CurveKey& key : curve->Keys()) {
        min = std::min(min, key.value);
        max = std::max(max, key.value);
    }
    return PairFloatFloat(min, max);
}

// Despite the name, the times are minutes of the day, taken from the keys. Callers convert them
// where they need hours.
std::optional<std::vector<PairFloatFloat>> TimeValueModel::GetActiveHours(
    PropertyName property) const {
    const std::optional<PairFloatFloat> range = GetMinMaxValues(property);
    if (!range) {
        return std::nullopt;
    }
    // A range of 0 to 200 gives a threshold of 2. On a flat curve the threshold equals its one
    // value, so no key lies above it and there is no period.
    const float threshold = range->Key() + (range->Value() - range->Key()) * kActiveShare;
    const std::vector<platform::CurveKey>& keys = GetCurve(property)->Keys();

    std::vector<PairFloatFloat> periods;
    std::optional<float> start;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (start && keys[i].value <= threshold) {
            periods.emplace_back(*start, keys[i].time);
            start.reset();
        } else if (!start && keys[i].value > threshold) {
            // The period opens at the key before the rise, or at the first key if that is already
            // active. Keys of 0 at 599, 5 at 600, 5 at 719 and 0 at 720 give the period 599 to
            // 720.
            start = keys[i > 0 ? i - 1 : 0].time;
        }
    }
    return periods;
}

void TimeValueModel::Describe(platform::TypeBuilder<TimeValueModel>& type) {
    type.Field("_curveChanged", &TimeValueModel::_curveChanged)
        .Field("_powerGenerationChanged", &TimeValueModel::_powerGenerationChanged)
        .Field("_powerConsumptionChanged", &TimeValueModel::_powerConsumptionChanged)
        .Field("_powerFeedInChanged", &TimeValueModel::_powerFeedInChanged)
        .Field("_powerChargeChanged", &TimeValueModel::_powerChargeChanged)
        .Field("_powerChargeStatusChanged", &TimeValueModel::_powerChargeStatusChanged)
        .Field("_textIDChanged", &TimeValueModel::_textIDChanged)
        .Field("_powerHeatPumpConsumptionChanged",
               &TimeValueModel::_powerHeatPumpConsumptionChanged)
        .Handler("HandleTimeChanged", &TimeValueModel::HandleTimeChanged);
}

}
