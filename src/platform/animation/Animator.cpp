/*
 * Runs a state machine in the animation stage and writes the current state's tracks into
 * properties and float parameters. In a step, Animate finds a start state if there is none, lets
 * NextState choose a change that Enter begins, then advances the clock and has Pose write the
 * values. Setting a flag or trigger moves nothing by itself; the next step reads them. States are
 * held as pointers into _states, so Lists must confirm them before use.
 */
#include "platform/animation/Animator.h"

#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_set>

namespace orvanta::platform {

namespace {

/// The flags that are set, for one choice of state: a choice asks for the flag of each state,
/// so many flags are looked up by name rather than gone through for each state.
class SetFlags {
public:
    explicit SetFlags(const std::vector<std::string>& flags) : _list(flags) {
        constexpr std::size_t kFew = 8;
        if (flags.size() > kFew) {
            // The set holds views into the list's strings, and the list is held by reference, so
            // the flags must not change while this object lives.
            _byName.insert(flags.begin(), flags.end());
        }
    }

    bool Contains(std::string_view name) const {
        return _byName.empty() ? std::ranges::count(_list, name) > 0 : _byName.contains(name);
    }

private:
    const std::vector<std::string>& _list;
    std::unordered_set<std::string_view> _byName;
};

// With "!door" and no flag "door", Contains gives false, which differs from negated, so the state
// is allowed.
bool Allows(const Animator::State& state, const SetFlags& flags) {
    const bool negated = state.when.starts_with('!');
    return state.when.empty() ||
           flags.Contains(std::string_view(state.when).substr(negated ? 1 : 0)) != negated;
}

}

float Animator::State::Duration() const {
    // A state that does not loop lasts at least as long as its blend, or it would rest with its
    // tracks only partly taken over: blend 0.5 and last key 0.3 give 0.5.
    float duration = loop ? 0 : blend;
    for (const PropertyTrack& track : tracks) {
        duration = std::max(duration, track.EndTime());
    }
    for (const FloatTrack& track : floats) {
        duration = std::max(duration, track.curve.EndTime());
    }
    return duration;
}

std::string Animator::StateName() const {
    return Lists(_state) ? _state->name : "";
}

bool Animator::GetBool(const std::string& name) const {
    return std::ranges::count(_flags, name) > 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    std::erase(_flags, name);
    if (value) {
        _flags.push_back(name);
    }
}

int Animator::StringToHash(std::string_view name) {
    // FNV-1a over the name's bytes.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return static_cast<int>(hash);
}

float Animator::GetFloat(int id) const {
    const auto found = _floats.find(id);
    return found != _floats.end() ? found->second : 0;
}

void Animator::Activated() {
    Runtime::Stage(FrameStage::Animation).AddOnce(this, &Animator::Animate);
}

void Animator::Deactivated() {
    Runtime::Stage(FrameStage::Animation).Remove(this, &Animator::Animate);
    // With no state, the first step after the next activation picks a start state again; flags and
    // floats stay.
    _state = nullptr;
    _triggers.clear();
}

Animator::State* Animator::NextState() {
    const auto first = [this](const auto& matches) {
        const auto found = std::ranges::find_if(_states, matches);
        return found != _states.end() ? &*found : nullptr;
    };
    // The triggers are taken out whether or not one matches, so none waits for a later step.
    const std::set<std::string> triggers = std::exchange(_triggers, {});
    const SetFlags flags(_flags);
    if (State* triggered = first(
            [&](const State& each) { return triggers.contains(each.on) && Allows(each, flags); })) {
        // Leaving before _flagState is updated lets the next step still notice a flag change made
        // in this one.
        return triggered;
    }
    State* flagged = first([&](const State& each) {
        return !each.when.empty() && each.on.empty() && Allows(each, flags);
    });
    // Null is remembered too, so a flag that was cleared for a step and set again leads to its
    // state once more.
    if (std::exchange(_flagState, flagged) != flagged && flagged && flagged != _state) {
        return flagged;
    }
    const bool movesOn = _state && _atRest && !_state->then.empty();
    return movesOn ? first([&](const State& each) { return each.name == _state->then; }) : nullptr;
}

void Animator::Enter(State& state) {
    _state = &state;
    _time = 0;
    _atRest = false;
    // This comes before the state's first Pose, so the blend starts from the values found on
    // entry.
    for (PropertyTrack& track : state.tracks) {
        track.Capture();
    }
}

bool Animator::Lists(const State* state) const {
    // std::less orders pointers even into different arrays, where a plain < gives no dependable
    // answer.
    const std::less<const State*> before;
    return state && !before(state, _states.data()) &&
           before(state, _states.data() + _states.size());
}

void Animator::Animate() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Wiring may have written a new list of states since these were found; it starts afresh.
    if (!Lists(_state)) {
        _state = nullptr;
    }
    if (!Lists(_flagState)) {
        _flagState = nullptr;
    }
    if (!_state) {
        const SetFlags flags(_flags);
        const auto start =
            std::ranges::find_if(_states, [&](const State& each) { return Allows(each, flags); });
        if (start == _states.end()) {
            return;
        }
        Enter(*start);
        _flagState = _state;
        // The duration is never below the blend here, so Pose writes the full values and a state
        // that does not loop rests at once.
        _time = start->loop ? 0 : start->Duration();
        Pose();
    }
    if (State* next = NextState()) {
        Enter(*next);
    }
    if (_state && !_atRest) {
        _time += _unscaledTime ? Time::UnscaledDelta() : Time::Delta();
        Pose();
    }
}

void Animator::Pose() {
    const State& state = *_state;
    const float duration = state.Duration();
    // fmod needs a duration above zero; a looping state without one rests after its first pose.
    const bool loops = state.loop && duration > 0;
    const auto time = static_cast<float>(loops ? std::fmod(_time, duration) : _time);
    // The unwrapped time is used, so a loop does not blend anew each round; a blend of 0.4 gives
    // about 0.16 at 0.1 seconds.
    const float weight =
        state.blend > 0 ? glm::smoothstep(0.0f, state.blend, static_cast<float>(_time)) : 1;
    _atRest = !loops && time >= duration;
    for (const FloatTrack& track : state.floats) {
        SetFloat(track.parameter, track.curve.Evaluate(time));
    }
    for (const PropertyTrack& track : state.tracks) {
        track.Apply(time, weight);
    }
}

void Animator::FloatTrack::Describe(TypeBuilder<FloatTrack>& type) {
    type.Field("Parameter", &FloatTrack::parameter).Field("Curve", &FloatTrack::curve);
}

void Animator::State::Describe(TypeBuilder<State>& type) {
    type.Field("Name", &State::name)
        .Field("When", &State::when)
        .Field("On", &State::on)
        .Field("Then", &State::then)
        .Field("Loop", &State::loop)
        .Field("Blend", &State::blend)
        .Field("Tracks", &State::tracks)
        .Field("Floats", &State::floats);
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("States", &Animator::_states)
        .Field("Flags", &Animator::_flags)
        .Field("UnscaledTime", &Animator::_unscaledTime)
        .Property("StateName", &Animator::StateName)
        .Handler("SetBool", &Animator::SetBool)
        .Handler("SetFloat", &Animator::SetFloat)
        .Handler("SetTrigger", &Animator::SetTrigger)
        .Handler("ResetTrigger", &Animator::ResetTrigger);
}

}
