#pragma once

#include "core/transition/InterpolationInterpolator.h"
#include "core/transition/InterpolationProgressor.h"
#include "platform/base/Event.h"

namespace orvanta {

/// The two halves of a transition.
struct InterpolationParts {
    std::unique_ptr<InterpolationProgressor> progressor;
    std::unique_ptr<InterpolationInterpolator> interpolator;

    explicit operator bool() const { return progressor && interpolator; }
};

/// Moves one value towards a target, a step at each Advance. Only a valid one may be advanced.
class ValueInterpolation : public platform::Object {
public:
    explicit ValueInterpolation(InterpolationParts parts)
        : _interpolationProgressor(std::move(parts.progressor)),
          _interpolationInterpolator(std::move(parts.interpolator)) {}

    virtual BoxedValue Value() const = 0;
    virtual void SetValue(const BoxedValue& value) = 0;
    virtual bool IsDone() const;
    virtual bool IsValid() const = 0;
    /// Names the value that is moved.
    virtual std::string ID() const = 0;
    /// Enables the transition, which goes on from the present value where that makes sense.
    virtual void SetEnabledUpdateSourceValue() { SetEnabled(true); }
    virtual bool ModifiesSameValue(const ValueInterpolation& other) const {
        return ID() == other.ID();
    }

    /// A disabled transition stands still and keeps its progress.
    bool Enabled() const { return _bEnabled; }
    void SetEnabled(bool enabled) { _bEnabled = enabled; }
    /// For another transition's done event to call.
    void Enable() { SetEnabled(true); }

    InterpolationProgressor* Progressor() const { return _interpolationProgressor.get(); }
    InterpolationInterpolator* Interpolator() const { return _interpolationInterpolator.get(); }
    float Progress() const { return Progressor()->Progress(); }
    BoxedValue SourceValue() const { return Interpolator()->SourceValue(); }
    BoxedValue TargetValue() const { return Interpolator()->TargetValue(); }
    /// Both refuse a value of another kind than the one it replaces.
    bool SetSourceValue(const BoxedValue& value);
    bool SetTargetValue(const BoxedValue& value);

    /// Raised after every step that leaves the transition done, not just the first.
    Event<platform::Object*>& OnTransitionDone() { return _onTransitionDone; }

    void Advance(float deltaTime);

protected:
    bool HasParts() const { return _interpolationProgressor && _interpolationInterpolator; }
    void CheckFireTransitionDone();

private:
    bool _bEnabled = true;
    std::unique_ptr<InterpolationProgressor> _interpolationProgressor;
    std::unique_ptr<InterpolationInterpolator> _interpolationInterpolator;
    Event<platform::Object*> _onTransitionDone;
};

/// Moves nothing: a template whose timing camera controllers copy for each value they move.
class NullInterpolation final : public ValueInterpolation {
public:
    using ValueInterpolation::ValueInterpolation;

    BoxedValue Value() const override { return 0.0f; }
    void SetValue(const BoxedValue&) override {}
    bool IsValid() const override { return HasParts(); }
    std::string ID() const override { return "null"; }
};

}
