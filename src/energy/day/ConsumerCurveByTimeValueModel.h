#pragma once

#include "energy/day/TimeValueModel.h"

namespace orvanta {

class ConsumerState;

/// Gives a consumer the curve that switches it on during the active periods of a model curve.
class ConsumerCurveByTimeValueModel final : public platform::Component {
public:
    enum class Mode {
        Continous = 0,
        /// Only for the first and the last minutes of each period.
        StartEnd = 1,
    };

    void HandleCurveChanged(TimeValueModel::PropertyName property);

    static void Describe(platform::TypeBuilder<ConsumerCurveByTimeValueModel>& type);

private:
    TimeValueModel::PropertyName _property{};
    Mode _mode = Mode::Continous;
    Ref<TimeValueModel> _timeValueModel;
    Ref<ConsumerState> _consumer;
    int _startEndOffsetMinutes = 20;
};

}
