#pragma once

#include "platform/math/Curve.h"

#include <memory>
#include <optional>

namespace orvanta {

/// Measures how far a transition has come: 0 at the start, 1 at the end.
class InterpolationProgressor {
public:
    virtual ~InterpolationProgressor() = default;

    virtual float Progress() const = 0;
    /// The progress that the value follows; it leaves out the time by which the last step ran over.
    virtual float AppliedProgress() const { return Progress(); }
    virtual bool IsDone() const = 0;
    virtual bool IsValid() const = 0;
    virtual void Advance(float deltaTime) = 0;

    /// Copies settings and progress into a progressor of the same kind; any other is left alone.
    virtual void CopySettings(InterpolationProgressor* target) const = 0;
    /// The same settings with no progress made.
    virtual std::unique_ptr<InterpolationProgressor> GetCopy() const = 0;
};

/// Always at the end, which leaves the timing to the interpolator.
class InterpolationProgressorTrue final : public InterpolationProgressor {
public:
    float Progress() const override { return 1.0f; }
    bool IsDone() const override { return true; }
    bool IsValid() const override { return true; }
    void Advance(float) override {}
    void CopySettings(InterpolationProgressor*) const override {}
    std::unique_ptr<InterpolationProgressor> GetCopy() const override;
};

class InterpolationProgressorLinearTime : public InterpolationProgressor {
public:
    explicit InterpolationProgressorLinearTime(float duration) : _fDurationInv(1.0f / duration) {}

    float TimePassed() const { return _fTimePassed; }
    void SetTimePassed(float seconds) { _fTimePassed = seconds; }
    float DurationInv() const { return _fDurationInv; }
    void SetDurationInv(float perSecond) { _fDurationInv = perSecond; }

    float Progress() const override { return TimeFraction(); }
    float AppliedProgress() const override;
    bool IsDone() const override { return TimeFraction() >= 1.0f; }
    bool IsValid() const override { return _fDurationInv > 0.0f; }
    void Advance(float deltaTime) override { _fTimePassed += deltaTime; }
    void CopySettings(InterpolationProgressor* target) const override;
    std::unique_ptr<InterpolationProgressor> GetCopy() const override;

protected:
    float TimeFraction() const;

private:
    float _fTimePassed = 0.0f;
    float _fDurationInv;
};

/// Ends by the time, whatever the curve's value is then.
class InterpolationProgressorLinearTimeCurve final : public InterpolationProgressorLinearTime {
public:
    InterpolationProgressorLinearTimeCurve(float duration, std::optional<platform::Curve> curve);

    const std::optional<platform::Curve>& Curve() const { return _animationCurve; }
    void SetCurve(std::optional<platform::Curve> curve) { _animationCurve = std::move(curve); }

    float Progress() const override { return Shape(TimeFraction()); }
    float AppliedProgress() const override;
    bool IsValid() const override;
    void CopySettings(InterpolationProgressor* target) const override;
    std::unique_ptr<InterpolationProgressor> GetCopy() const override;

private:
    float Shape(float fraction) const;

    std::optional<platform::Curve> _animationCurve;
};

class InterpolationProgressorSmoothDamp final : public InterpolationProgressor {
public:
    /// `maxSpeed` is progress per second.
    InterpolationProgressorSmoothDamp(float smoothTime, float maxSpeed)
        : _fSmoothTime(smoothTime), _fMaxSpeed(maxSpeed) {}

    float Velocity() const { return _fVelocity; }
    void SetVelocity(float velocity) { _fVelocity = velocity; }
    float SmoothTime() const { return _fSmoothTime; }
    void SetSmoothTime(float seconds) { _fSmoothTime = seconds; }
    float MaxSpeed() const { return _fMaxSpeed; }
    void SetMaxSpeed(float speed) { _fMaxSpeed = speed; }
    float ProgressExplicit() const { return _fProgress; }
    void SetProgressExplicit(float progress) { _fProgress = progress; }

    float Progress() const override { return _fProgress; }
    bool IsDone() const override { return _fProgress >= 1.0f; }
    bool IsValid() const override { return _fSmoothTime > 0.0f && _fMaxSpeed > 0.0f; }
    /// Steps by the current frame's time, like every smooth damp of a transition.
    void Advance(float deltaTime) override;
    void CopySettings(InterpolationProgressor* target) const override;
    std::unique_ptr<InterpolationProgressor> GetCopy() const override;

private:
    float _fVelocity = 0.0f;
    float _fSmoothTime;
    float _fMaxSpeed;
    float _fProgress = 0.0f;
};

}
