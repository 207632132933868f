#pragma once

#include "core/math/BoxedValue.h"
#include "core/transition/InterpolationValueType.h"

#include <memory>

namespace orvanta {

/// The lerp strategies, one for each kind of value and way of treating it.
class LerpHelper {
public:
    using LerpType = InterpolationValueType;

    class LerpHelperBase {
    public:
        virtual ~LerpHelperBase() = default;
        /// Both values must be of the strategy's kind.
        virtual BoxedValue Lerp(const BoxedValue& source, const BoxedValue& target,
                                float lerp) const = 0;
        virtual ValueKind Type() const = 0;
        virtual LerpType Treatment() const = 0;
    };

    /// Only a vector treated as Default follows a fraction beyond 0..1.
    template <class T, LerpType kTreatment>
    class LerpHelperOf final : public LerpHelperBase {
    public:
        BoxedValue Lerp(const BoxedValue& source, const BoxedValue& target,
                        float lerp) const override {
            const bool extrapolates = kTreatment == LerpType::Default && !std::is_same_v<T, float>;
            const float fraction = extrapolates ? lerp : glm::clamp(lerp, 0.0f, 1.0f);
            return PerComponent(
                std::get<T>(source), std::get<T>(target),
                [=](float a, float b, int) { return LerpComponent(a, b, fraction, kTreatment); });
        }
        ValueKind Type() const override { return KindOf(T()); }
        LerpType Treatment() const override { return kTreatment; }
    };

    using LerpHelperFloat = LerpHelperOf<float, LerpType::Default>;
    using LerpHelperFloatAngle = LerpHelperOf<float, LerpType::Angle>;
    using LerpHelperVector2 = LerpHelperOf<Vector2, LerpType::Default>;
    using LerpHelperVector2Clamped = LerpHelperOf<Vector2, LerpType::Clamped>;
    using LerpHelperVector2Angle = LerpHelperOf<Vector2, LerpType::Angle>;
    using LerpHelperVector3 = LerpHelperOf<Vector3, LerpType::Default>;
    using LerpHelperVector3Clamped = LerpHelperOf<Vector3, LerpType::Clamped>;
    using LerpHelperVector3Angle = LerpHelperOf<Vector3, LerpType::Angle>;

    static std::unique_ptr<LerpHelperBase> GetLerpHelper(ValueKind kind, LerpType type);
    /// Default without a strategy.
    static LerpType GetLerpType(const LerpHelperBase* helper);
    static InterpolationValueType GetInterpolationValueType(const LerpHelperBase* helper) {
        return GetLerpType(helper);
    }

private:
    static float LerpComponent(float source, float target, float fraction, LerpType type);
};

}
