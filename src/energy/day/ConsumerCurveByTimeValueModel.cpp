/*
 * Turns the active periods of one model curve into a curve for a consumer. The handler ignores
 * changes of other properties, asks the model for the periods in minutes, adds pulses in hours for
 * them, and hands over the finished curve in one go, so that the consumer works out its state once
 * per change.
 */
#include "energy/day/ConsumerCurveByTimeValueModel.h"

#include "energy/day/ConsumerState.h"
#include "energy/day/TimeOfDay.h"

namespace orvanta {

namespace {

/// Above 0 strictly between the two minutes. A key whose time is taken is dropped.
void AddPulse(platform::Curve& curve, float start, float end) {
    curve.AddKey(TimeOfDay::ToHours(start), 0);
    curve.AddKey(TimeOfDay::ToHours((start + end) / 2), 1);
    curve.AddKey(TimeOfDay::ToHours(end), 0);
}

}

void ConsumerCurveByTimeValueModel::HandleCurveChanged(TimeValueModel::PropertyName property) {
    if (property != _property || !_timeValueModel || !_consumer) {
        return;
    }
    const auto periods = _timeValueModel->GetActiveHours(property);
    // No answer leaves the consumer's curve as it is, while an empty list of periods replaces it
    // with a curve without pulses.
    if (!periods) {
        return;
    }

    const auto offset = static_cast<float>(_startEndOffsetMinutes);
    platform::Curve curve;
    for (const PairFloatFloat& period : *periods) {
        const float start = period.Key();
        const float end = period.Value();
        if (_mode == Mode::Continous) {
            AddPulse(curve, start, end);
        } else if (_mode == Mode::StartEnd) {
            // With an offset of 20, the period 600 to 720 gives the pulses 600 to 620 and 700 to
            // 720. A short period cuts them to fit: 600 to 610 gives 600 to 609 and 601 to 610.
            AddPulse(curve, start, std::min(start + offset, end - 1));
            AddPulse(curve, std::max(start + 1, end - offset), end);
        }
    }
    _consumer->SetCurve(std::move(curve));
}

void ConsumerCurveByTimeValueModel::Describe(
    platform::TypeBuilder<ConsumerCurveByTimeValueModel>& type) {
    using Self = ConsumerCurveByTimeValueModel;
    type.Field("_property", &Self::_property)
        .Field("_mode", &Self::_mode)
        .Field("_timeValueModel", &Self::_timeValueModel)
        .Field("_consumer", &Self::_consumer)
        .Field("_startEndOffsetMinutes", &Self::_startEndOffsetMinutes)
        .Handler("HandleCurveChanged", &Self::HandleCurveChanged);
}

}
