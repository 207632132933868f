#pragma once

#include "core/math/BoxedValue.h"

#include <memory>

namespace orvanta {

/// Small numeric operations. Angles are degrees unless a name says radians.
class MathHelper {
public:
    /// Decides whether two boxed values of one kind lie within a tolerance of each other.
    class ValueCompareApproximately {
    public:
        virtual ~ValueCompareApproximately() = default;
        virtual bool IsApproximately(const BoxedValue& a, const BoxedValue& b,
                                     float epsilon) const = 0;
        virtual ValueKind Type() const = 0;
    };

    template <class T>
    class ValueCompareApproximatelyOf final : public ValueCompareApproximately {
    public:
        bool IsApproximately(const BoxedValue& a, const BoxedValue& b,
                             float epsilon) const override {
            return ValueIsApproximately(std::get<T>(a), std::get<T>(b), epsilon);
        }
        ValueKind Type() const override { return KindOf(T()); }
    };

    using ValueCompareApproximatelyFloat = ValueCompareApproximatelyOf<float>;
    using ValueCompareApproximatelyVector2 = ValueCompareApproximatelyOf<Vector2>;
    using ValueCompareApproximatelyVector3 = ValueCompareApproximatelyOf<Vector3>;

    static std::unique_ptr<ValueCompareApproximately> GetValueCompareApproximately(ValueKind kind);

    /// Wraps into -180..180; both ends can occur. All three forms leave an angle that is not
    /// finite as it is, and so does an empty range.
    static float ModAngle(float angle);
    static float ModAngle(float angle, float arc);
    static float ModAngle(float angle, float low, float high);

    static float AngleNegative180Positive180To0360(float angle);
    /// Whether the angle lies on the arc from left up to right, which may pass through 0.
    static bool IsAngle0360InRange(float angle360, float left360, float right360);
    /// Wraps all three before it clamps.
    static float ClampAngle(float angle, float min, float max);
    /// Keeps the angle on the arc from left up to right, which may pass through 180.
    static float ClampAngleNegative180Positive180(float angle, float left, float right);

    /// Never negative; a modulo of 0 leaves the value as it is.
    static int Mod(int value, int modulo);
    static float Sign(float value);

    /// The bound is inclusive, and applies to each component of a vector.
    static bool ValueIsApproximately(float value, float targetValue, float epsilon);
    static bool ValueIsApproximately(int value, int targetValue, int epsilon);
    static bool ValueIsApproximately(Vector2 value, Vector2 targetValue, float epsilon);
    static bool ValueIsApproximately(Vector3 value, Vector3 targetValue, float epsilon);

    /// The fractional part of the magnitude: -1.25 gives 0.25.
    static float Frac(float value);
    /// The fraction that loops on below zero: -1.25 gives 0.75.
    static float FracLoopNegative(float value);
    /// Not clamped; `a` and `b` must differ.
    static float InverseLerp(float a, float b, float value);

    /// The elevation counts from +y, the azimut from +x towards +z. The point must not be the
    /// centre.
    static void GetSphereCoordinates(Vector3 center, Vector3 point, float& elevationRad,
                                     float& azimutRad);
    static void GetSphereCoordinates(Vector3 center, Vector3 point, float& elevationRad,
                                     float& azimutRad, float& distance);
    static Vector3 GetSphereCoordinatesVector(float elevationRad, float azimutRad);
    static Vector3 GetSphereCoordinatesPoint(Vector3 center, float elevationRad, float azimutRad,
                                             float distance);
};

}
