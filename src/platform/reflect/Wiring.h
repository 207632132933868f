#pragma once

#include "platform/reflect/Value.h"
#include "platform/reflect/ValueReader.h"

namespace orvanta::platform {

/// How deeply wired calls may nest on one thread. Content nests a few calls deep, and a cascade
/// through a row of states some hundred, so only a loop in the wiring gets here, long before the
/// stack would run out: a wired call takes about 1 KB of it, 4 KB in a sanitized build, and the
/// calls of no loop may go on to twice this depth while a loop unwinds, a quarter of the main
/// thread's 8 MB. A loop is cut where it closes, and that call is never made again; otherwise
/// the call that would go deeper is dropped with one error. Either way, the calls past it are
/// dropped until they have unwound.
inline constexpr int kMaxWiredNesting = 250;

/// How many wired calls all chains together may make in one frame. The sample content makes fewer
/// than two hundred, in the frame that opens a chapter, so only content that runs away gets here,
/// while the frame still takes milliseconds: a call past the bound is dropped, with one error a
/// frame at most, and the next frame starts anew.
inline constexpr int kMaxWiredCallsPerFrame = 10'000;

/// The deepest that wired calls have nested on this thread since the last time this was asked.
int TakeDeepestWiredNesting();
/// The most work that one chain has left for later frames since the last time this was asked.
int TakeMostWiredWorkLeft();
/// The most wired calls that one frame has made since the last time this was asked.
int TakeMostWiredCallsInAFrame();

/// Starts counting the wired calls of a new frame.
void BeginWiredFrame();

/// How many pieces of work may wait for later frames at once, whatever left them: routines, and
/// the requests and callbacks that components and the platform keep for later. The sample
/// content, every chapter, both configurators and the trade-fair demo, has fewer than ten waiting
/// at a time; the bound is a thousand times that, and holds what a loop in content that starts
/// routines without end can pile up to some megabytes. Past it no routine starts, with one error.
inline constexpr int kMaxWorkWaiting = 10'000;

/// How much work that waits for a later frame one chain of wired calls may have left at a time:
/// routines, say, that raise events when they go on. Work that goes on in a later frame starts at
/// a fresh depth, so a cycle that waits for time (a ping-pong, a blink, a slideshow) goes on for
/// good, but it stays in its chain. A fan-out that ends, however wide the other bounds let it be,
/// stays below this, as it is the bound on all waiting work; a chain whose loop branches leaves
/// ever more work and goes past it, or fills the bound on all waiting work and holds the most of
/// it (see CutRunawayChain).
/// The chain is then cut, with one error naming what began it and what went past: no call of it is
/// made any more, so that its work ends, and whatever began it begins a new chain when it is
/// called again.
inline constexpr int kMaxWiredWorkLeft = kMaxWorkWaiting;

/// The pieces of work that wait now, and the most that have waited since the last time this was
/// asked.
int WorkWaiting();
int TakeMostWorkWaiting();

/// For work that is refused, as all that may wait is waiting. Work that goes on from an earlier
/// frame and asks for more, while its chain has left more than one piece and no chain has left
/// more, is a cycle that branches: its chain is cut, so that it ends and gives the rest of the app
/// back its room. Where several cycles fill the room together, each is cut as it fills what the
/// one before gave back. A fan-out asks for its work at once, and is refused only what goes past;
/// a cycle that replaces its work holds little, and is refused at most while a runaway still
/// holds the room. True when the chain under way is cut, and so told.
bool CutRunawayChain();

/// What work left for a later frame carries of the wired calls that left it: their chain.
struct WiredOrigin;

/// Taken when work for a later frame is started. Outside wired calls it begins a chain of its own,
/// which all the calls that the work makes share. Counts the work as left until the last copy is
/// gone, and may cut the chain.
std::shared_ptr<const WiredOrigin> TakeWiredOrigin();

/// While one lives, wired calls go on in the chain that left the work, at a fresh depth.
class ResumedWiring {
public:
    explicit ResumedWiring(std::shared_ptr<const WiredOrigin> origin);
    ~ResumedWiring();
    ResumedWiring(const ResumedWiring&) = delete;
    ResumedWiring& operator=(const ResumedWiring&) = delete;

private:
    std::shared_ptr<const WiredOrigin> _origin;
    std::shared_ptr<const WiredOrigin> _outer;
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
