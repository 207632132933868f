#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/math/Curve.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/Wiring.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// A value that travels to its target. The first target is taken at once, and deactivating the
/// component completes a running transition. A target that a listener of an arrival gives never
/// switches the object on, and where it is taken at once its own arrival is told in the next frame,
/// and only if the object is active by then: so a listener that answers each arrival swings the
/// value once a frame while it is active, and an inactive one comes to rest on a target.
class SmoothFloat final : public platform::Component {
public:
    enum class Mode { Linear, TimedCurve, SmoothDamp };

    float Value() const { return _value; }
    void SetValue(float value);
    float ValueTarget() const { return _valueTarget; }
    void SetValueTarget(float value);
    /// Takes effect at the next transition.
    Mode SmoothMode() const { return _mode; }
    void SetSmoothMode(Mode value) { _mode = value; }
    float DeltaTime() const;
    void Toggle01() { SetValueTarget(_valueTarget == 1 ? 0 : 1); }

    FloatArgumentEvent& ValueChanged() { return _valueChanged; }
    FloatArgumentEvent& ValueTargetChanged() { return _valueTargetChanged; }
    FloatArgumentEvent& ValueTargetReached() { return _valueTargetReached; }
    FloatArgumentEvent& ProgressChanged() { return _progressChanged; }

    void Deactivated() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<SmoothFloat>& type);

private:
    /// Sets the value, and answers whether that transition is still the current one.
    bool MoveTo(float value, unsigned transition);
    /// Answers false when a listener has given a new target meanwhile.
    bool JumpToTarget(unsigned transition, bool reportLater = false);
    void Arrive(unsigned transition);
    void ReportArrival();
    void ReportArrivalNextFrame(unsigned transition);
    void ReportDueArrival();
    void StopWaitingForAFrame();
    void ReportProgressFrom(float start);
    Routine MoveLinearly(float speed);
    Routine FollowCurve(platform::Curve curve, bool reportLater);
    Routine Damp(float smoothTime, float maxSpeed);

    Mode _mode = Mode::Linear;
    bool _useUnscaledTime = false;
    float _speed = 0;
    platform::Curve _curve;
    float _smoothTime = 0;
    float _smoothMaxSpeed = 0;
    FloatArgumentEvent _valueChanged;
    FloatArgumentEvent _valueTargetChanged;
    FloatArgumentEvent _valueTargetReached;
    FloatArgumentEvent _progressChanged;
    float _value = platform::kLargestFloat;
    float _valueTarget = platform::kLargestFloat;
    RoutineHandle _routine;
    bool _travelling = false;
    /// Counts the targets given, so that a call can tell that a listener has given another.
    unsigned _transition = 0;
    /// While ValueTargetReached is raised for a move; the first value is no move.
    bool _reportingArrival = false;
    /// The transition whose arrival waits for a frame after `_arrivalFrame`.
    unsigned _arrivalDue = 0;
    int _arrivalFrame = 0;
    /// The wired calls that asked for the arrival, which its report goes on from.
    std::shared_ptr<const platform::WiredOrigin> _arrivalAsked;
};

}
