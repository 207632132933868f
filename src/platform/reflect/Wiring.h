#pragma once

#include "platform/reflect/Value.h"
#include "platform/reflect/ValueReader.h"

namespace orvanta::platform {

/// How deeply wired calls may nest on one thread. Content nests a few calls deep, so only a loop in
/// the wiring gets here, long before the stack would run out. The call that would go deeper is
/// dropped with one error and never made again, and every wired call is dropped until the loop has
/// unwound.
inline constexpr int kMaxWiredNesting = 100;

/// How much work that waits for a later frame one chain of wired calls may have left at a time:
/// routines, say, that raise events when they go on. Work that waits carries the depth of the call
/// that left it, so a chain that goes on from frame to frame meets kMaxWiredNesting too. A chain
/// that goes past either is cut as a loop is: the call that went past is never made again, and no
/// call of the chain is made any more, with one error.
inline constexpr int kMaxWiredWorkLeft = 1000;

/// The deepest that wired calls have nested on this thread since the last time this was asked,
/// counting the depth that work left for a later frame carried.
int TakeDeepestWiredNesting();
/// The most work that one chain has left for later frames since the last time this was asked.
int TakeMostWiredWorkLeft();

/// How many pieces of work may wait for later frames at once, whatever left them: routines, and
/// the requests and callbacks that components and the platform keep for later. The sample
/// content, every chapter, both configurators and the trade-fair demo, has fewer than ten waiting
/// at a time; the bound is a thousand times that, and holds what a loop in content that starts
/// routines without end can pile up to some megabytes. Past it no routine starts, with one error.
inline constexpr int kMaxWorkWaiting = 10'000;

/// The pieces of work that wait now, and the most that have waited since the last time this was
/// asked.
int WorkWaiting();
int TakeMostWorkWaiting();

/// What work left for a later frame carries of the wired calls that left it.
struct WiredOrigin;

/// How many nested calls a scene load that wired calls asked for weighs. A load builds a whole
/// scene, so a chain that loads scene after scene from frame to frame is cut after a few loads
/// rather than a hundred, while the few loads that a shown flow makes in a row stay far below
/// kMaxWiredNesting.
inline constexpr int kWiredSceneLoadWeight = 8;

/// Taken when work for a later frame is started. Outside wired calls it begins a chain of its own,
/// which all the calls that the work makes share. Counts the work as left until the last copy is
/// gone, and may cut the chain. The work goes on as many calls deeper as it weighs, and counts as
/// that many pieces of work more.
std::shared_ptr<const WiredOrigin> TakeWiredOrigin(int weight = 0);

/// How long, in seconds of game or real time and in frames, work has to have waited to go on with
/// a fresh depth. A cycle that a person can watch, such as a slideshow or a demo that goes round
/// for days, then never meets kMaxWiredNesting, while its work still counts against
/// kMaxWiredWorkLeft. The frames keep a loop that goes on each frame counted where one frame takes
/// a second, as a frame that loads a large scene on a slow machine can.
inline constexpr double kWiredWaitAfresh = 1.0;
inline constexpr int kWiredFramesAfresh = 3;

/// While one lives, wired calls go on from the chain that left the work: at the depth that it
/// carried, or with a fresh depth after it waited at least kWiredWaitAfresh.
class ResumedWiring {
public:
    explicit ResumedWiring(std::shared_ptr<const WiredOrigin> origin, bool afresh = false);
    ~ResumedWiring();
    ResumedWiring(const ResumedWiring&) = delete;
    ResumedWiring& operator=(const ResumedWiring&) = delete;

private:
    std::shared_ptr<const WiredOrigin> _origin;
    std::shared_ptr<const WiredOrigin> _outer;
    int _outerEntry = 0;
    int _outerDepth = 0;
};

/// Whether the object has a handler or a writable member of that name.
bool CanBeCalled(const Object& target, std::string_view name);

/// A listener that calls the named handler, or writes the named member, with an event's payload.
/// The overload that fits best is chosen, and failing that one without parameters. The source is
/// the object whose event the listener serves, for errors to name. Throws DataError.
Listener WirePayload(Object& target, std::string_view name, const std::vector<TypeGetter>& payload,
                     Object* source = nullptr);

/// The same with a constant in place of the payload: the first overload that can read it is chosen.
Listener WireConstant(Object& target, std::string_view name, const Json& constant,
                      ValueReader& reader, Object* source = nullptr);

/// A listener made by one of the above, with other objects in place of those it names, its source
/// included.
Listener Rewire(const Listener& listener, const ObjectMapping& mapping);

}
