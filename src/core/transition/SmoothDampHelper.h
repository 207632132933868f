#pragma once

#include "core/math/BoxedValue.h"
#include "core/transition/InterpolationValueType.h"

#include <concepts>
#include <memory>

namespace orvanta {

/// The velocity a smooth-damp strategy keeps from step to step.
template <class T, bool kAngle>
struct SmoothDampVelocity {
    T _velocity{0.0f};

    float& Axis(int) requires std::same_as<T, float> { return _velocity; }
};

/// A vector of angles turns each axis on its own, with a velocity of its own.
template <>
struct SmoothDampVelocity<Vector2, true> {
    float _fVelocityX = 0.0f;
    float _fVelocityY = 0.0f;

    float& Axis(int index) { return index == 0 ? _fVelocityX : _fVelocityY; }
};

template <>
struct SmoothDampVelocity<Vector3, true> {
    float _fVelocityX = 0.0f;
    float _fVelocityY = 0.0f;
    float _fVelocityZ = 0.0f;

    float& Axis(int index) {
        return index == 0 ? _fVelocityX : index == 1 ? _fVelocityY : _fVelocityZ;
    }
};

/// The smooth-damp strategies. Each keeps its own velocity, so it serves one value only.
class SmoothDampHelper {
public:
    enum class SmoothDampType { Default, Angle };

    class SmoothDampHelperBase {
    public:
        virtual ~SmoothDampHelperBase() = default;

        float SmoothTime() const { return _fSmoothTime; }
        void SetSmoothTime(float seconds) { _fSmoothTime = seconds; }
        float MaxSpeed() const { return _fMaxSpeed; }
        void SetMaxSpeed(float speed) { _fMaxSpeed = speed; }

        /// One step over the current frame's time. Both values must be of the strategy's kind.
        virtual BoxedValue SmoothDamp(const BoxedValue& source, const BoxedValue& target) = 0;
        virtual ValueKind Type() const = 0;
        virtual SmoothDampType Treatment() const = 0;

    private:
        float _fSmoothTime = 0.0f;
        float _fMaxSpeed = 0.0f;
    };

    /// A plain vector moves as a whole, a vector of angles component by component.
    template <class T, SmoothDampType kTreatment>
    class SmoothDampHelperOf final
        : public SmoothDampHelperBase,
          private SmoothDampVelocity<T, kTreatment == SmoothDampType::Angle> {
    public:
        BoxedValue SmoothDamp(const BoxedValue& source, const BoxedValue& target) override;
        ValueKind Type() const override { return KindOf(T()); }
        SmoothDampType Treatment() const override { return kTreatment; }
    };

    using SmoothDampHelperFloat = SmoothDampHelperOf<float, SmoothDampType::Default>;
    using SmoothDampHelperFloatAngle = SmoothDampHelperOf<float, SmoothDampType::Angle>;
    using SmoothDampHelperVector2 = SmoothDampHelperOf<Vector2, SmoothDampType::Default>;
    using SmoothDampHelperVector2Angle = SmoothDampHelperOf<Vector2, SmoothDampType::Angle>;
    using SmoothDampHelperVector3 = SmoothDampHelperOf<Vector3, SmoothDampType::Default>;
    using SmoothDampHelperVector3Angle = SmoothDampHelperOf<Vector3, SmoothDampType::Angle>;

    using Strategy = std::unique_ptr<SmoothDampHelperBase>;

    static Strategy GetSmoothDampHelper(ValueKind kind, SmoothDampType type);
    static Strategy GetSmoothDampHelper(ValueKind kind, float smoothTime, float maxSpeed,
                                        SmoothDampType type);
    /// Null for a float that is to be treated as Clamped.
    static Strategy GetSmoothDampHelper(ValueKind kind, float smoothTime, float maxSpeed,
                                        InterpolationValueType type);

    /// Default without a strategy.
    static SmoothDampType GetSmoothDampType(const SmoothDampHelperBase* helper);
    static InterpolationValueType GetInterpolationValueType(const SmoothDampHelperBase* helper);
};

}
