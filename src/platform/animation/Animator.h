#pragma once

#include "platform/animation/PropertyTrack.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

#include <map>
#include <set>
#include <string_view>

namespace orvanta::platform {

/// Plays one of its states, chosen by flags and triggers. On activation it takes the first state
/// that its flags allow, and jumps to that state's end unless it loops.
class Animator final : public Component {
public:
    /// Drives one of the animator's own float parameters.
    struct FloatTrack {
        std::string parameter;
        Curve curve;

        static void Describe(TypeBuilder<FloatTrack>& type);
    };

    struct State {
        std::string name;
        /// It is entered as soon as this flag is set, or with "!" before the name, cleared.
        std::string when;
        /// It is entered, or started over, by this trigger.
        std::string on;
        /// The state that follows its end.
        std::string then;
        bool loop = false;
        /// The seconds over which its tracks take over from the values they find.
        float blend = 0;
        std::vector<PropertyTrack> tracks;
        std::vector<FloatTrack> floats;

        float Duration() const;

        static void Describe(TypeBuilder<State>& type);
    };

    bool HasStates() const { return !_states.empty(); }
    /// Empty while it is not running.
    std::string StateName() const;

    bool GetBool(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    /// A parameter's ID, the same for the same name, to look a parameter up without its name.
    static int StringToHash(std::string_view name);
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetFloat(const std::string& name, float value) { _floats[StringToHash(name)] = value; }
    /// A trigger is used up by the next animation step.
    void SetTrigger(const std::string& name) { _triggers.insert(name); }
    void ResetTrigger(const std::string& name) { _triggers.erase(name); }

    void Activated() override;
    void Deactivated() override;

    static void Describe(TypeBuilder<Animator>& type);

private:
    /// Whether the state is one of the current list's.
    bool Lists(const State* state) const;
    State* NextState();
    void Enter(State& state);
    void Animate();
    void Pose();

    std::vector<State> _states;
    /// The flags that are set.
    std::vector<std::string> _flags;
    bool _unscaledTime = false;

    /// By parameter ID.
    std::map<int, float> _floats;
    std::set<std::string> _triggers;
    State* _state = nullptr;
    /// The last state that a flag led to, which that flag does not lead to again until it changes.
    const State* _flagState = nullptr;
    double _time = 0;
    bool _atRest = false;
};

}
