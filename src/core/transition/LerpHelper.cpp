/*
 * Picks the lerp strategy for a kind and value type, and does the arithmetic for a single
 * component.
 */
#include "core/transition/LerpHelper.h"

#include "platform/math/Scalar.h"

namespace orvanta {

std::unique_ptr<LerpHelper::LerpHelperBase> LerpHelper::GetLerpHelper(ValueKind kind,
                                                                      LerpType type) {
    // The unnamed argument serves only to bring in the type T that belongs to the kind.
    return VisitKind(kind, [=]<class T>(T) -> std::unique_ptr<LerpHelperBase> {
        if (type == LerpType::Angle) {
            return std::make_unique<LerpHelperOf<T, LerpType::Angle>>();
        }
        if (type == LerpType::Clamped && kind != ValueKind::Float) {
            return std::make_unique<LerpHelperOf<T, LerpType::Clamped>>();
        }
        return std::make_unique<LerpHelperOf<T, LerpType::Default>>();
    });
}

LerpHelper::LerpType LerpHelper::GetLerpType(const LerpHelperBase* helper) {
    return helper ? helper->Treatment() : LerpType::Default;
}

float LerpHelper::LerpComponent(float source, float target, float fraction, LerpType type) {
    using platform::kFullTurn;
    if (type == LerpType::Angle) {
        const float nearest = source + platform::DeltaAngle(source, target);
        // Shifts the target by whole turns only: from 350 to 10, nearest is 370, so the target
        // becomes 370 and halfway is 360. From 10 to 30 the shift is 0 turns and the target keeps
        // its exact value.
        target += kFullTurn * platform::Round((nearest - target) / kFullTurn);
    }
    // Exact at both ends, so that a finished move stands on its target.
    return std::lerp(source, target, fraction);
}

}
