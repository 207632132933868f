#include "core/transition/ValueInterpolation.h"

namespace orvanta {

bool ValueInterpolation::IsDone() const {
    return Progressor()->IsDone() && Interpolator()->IsDone();
}

bool ValueInterpolation::SetSourceValue(const BoxedValue& value) {
    if (KindOf(value) != KindOf(SourceValue())) {
        return false;
    }
    Interpolator()->SetSourceValue(value);
    return true;
}

bool ValueInterpolation::SetTargetValue(const BoxedValue& value) {
    if (KindOf(value) != KindOf(TargetValue())) {
        return false;
    }
    Interpolator()->SetTargetValue(value);
    return true;
}

void ValueInterpolation::Advance(float deltaTime) {
    if (!_bEnabled) {
        return;
    }
    Progressor()->Advance(deltaTime);
    // A template of vectors still reads as a float, which no step could start from.
    const BoxedValue present = Value();
    const bool fits = KindOf(present) == KindOf(TargetValue());
    SetValue(
        Interpolator()->GetValue(Progressor()->AppliedProgress(), fits ? present : SourceValue()));
    CheckFireTransitionDone();
}

void ValueInterpolation::CheckFireTransitionDone() {
    if (IsDone()) {
        _onTransitionDone.Raise(this);
    }
}

}
