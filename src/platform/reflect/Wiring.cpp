#include "platform/reflect/Wiring.h"

#include "platform/base/Log.h"
#include "platform/reflect/Property.h"
#include "platform/reflect/TypeRegistry.h"

#include <fmt/format.h>

#include <atomic>
#include <vector>

namespace orvanta::platform {

namespace {

/// A handler, or the writing of a member.
struct Callee {
    const Method* handler = nullptr;
    const Member* member = nullptr;
    std::vector<const Type*> parameters;
};

/// A handle may be a plain pointer, so what it names is held beside it.
struct Constant {
    Value value;
    Ref<Object> object;
    Shared<Asset> asset;
};

struct Call {
    const Type* targetType = nullptr;
    Callee callee;
    std::vector<TypeGetter> payload;
    std::vector<Constant> constants;
    Ref<Object> source;
    /// Set for good once the call has closed a loop, so that the loop cannot start again. A copy
    /// starts uncut.
    mutable bool cut = false;
};

/// The wired calls that began with one call from code, and all that they left for later frames.
struct Chain {
    int workLeft = 0;
    /// Set once the chain left too much work. The chain ends with the last of its work, and what
    /// began it begins a new one when it is made again.
    bool cut = false;
    /// What began the chain, for the error that cuts it: the outermost wired call (the event's
    /// owner, and the type and name of what it called) and its receiver, or the object that left
    /// work outside any.
    Ref<const Object> source;
    const Type* type = nullptr;
    std::string_view called;
    Ref<const Object> by;
};

/// The pieces of work that wait on this thread, and the most since they were last asked for.
thread_local int tWorkWaiting = 0;
thread_local int tMostWorkWaiting = 0;

/// How many chains have left each amount of work, so that the most that one chain has left is
/// known at once, however many chains there are. A chain's work grows and shrinks one piece at a
/// time, so the most moves by one step at a time too. Cut chains count until their work has ended,
/// as it still takes its room.
class ChainsByWorkLeft {
public:
    /// A chain has left one piece more, or one less.
    void Moved(int from, int to) {
        if (from > 0) {
            --_chains[from];
        }
        if (to > 0) {
            if (static_cast<std::size_t>(to) >= _chains.size()) {
                _chains.resize(std::max<std::size_t>(2 * _chains.size(), to + 1));
            }
            ++_chains[to];
        }
        _most = std::max(_most, to);
        while (_most > 0 && _chains[_most] == 0) {
            --_most;
        }
    }

    int Most() const { return _most; }

private:
    /// By how much work they have left, from one piece on.
    std::vector<int> _chains;
    int _most = 0;
};

thread_local ChainsByWorkLeft tChains;

}

struct WiredOrigin {
    explicit WiredOrigin(std::shared_ptr<Chain> from) : chain(std::move(from)) {
        tChains.Moved(chain->workLeft, chain->workLeft + 1);
        ++chain->workLeft;
        tMostWorkWaiting = std::max(tMostWorkWaiting, ++tWorkWaiting);
    }
    ~WiredOrigin() {
        tChains.Moved(chain->workLeft, chain->workLeft - 1);
        --chain->workLeft;
        --tWorkWaiting;
    }
    WiredOrigin(const WiredOrigin&) = delete;
    WiredOrigin& operator=(const WiredOrigin&) = delete;

    std::shared_ptr<Chain> chain;
};

namespace {

/// One wired call under way.
struct Frame {
    const Call* call = nullptr;
    const Object* receiver = nullptr;

    bool operator==(const Frame&) const = default;
};

/// Past this depth nothing is called any more, even what belongs to no loop.
constexpr int kMaxWiredNestingAtAll = 2 * kMaxWiredNesting;

/// The wired calls under way on this thread.
struct Nesting {
    int depth = 0;
    int deepest = 0;
    int mostWorkLeft = 0;
    /// Set when calls went too deep without a loop of their own to cut, until the outermost call
    /// has returned: every wired call is dropped.
    bool cutting = false;
    /// The calls under way, the innermost last.
    std::vector<Frame> stack;
    /// The calls of the loops that were cut, until the outermost call has returned: they are
    /// dropped while the loops unwind, and every other call goes on.
    std::vector<Frame> looping;
    /// The chain of the calls under way, once anything has asked for it.
    std::shared_ptr<Chain> chain;
    /// Where the work that goes on now was left.
    std::shared_ptr<const WiredOrigin> resumed;
};

thread_local Nesting tNesting;

/// The wired calls of all threads in this frame, and the most that a frame has made.
std::atomic<int> gCallsThisFrame = 0;
std::atomic<int> gMostCallsInAFrame = 0;
/// Whether a call has been dropped for the bound in this frame, and so told.
std::atomic<bool> gCallsRefused = false;

Chain* CurrentChain() {
    return tNesting.resumed ? tNesting.resumed->chain.get() : tNesting.chain.get();
}

/// Counts one call for as long as it runs.
class NestedCall {
public:
    explicit NestedCall(const Frame& frame) {
        ++tNesting.depth;
        tNesting.deepest = std::max(tNesting.deepest, tNesting.depth);
        tNesting.stack.push_back(frame);
    }
    ~NestedCall() {
        tNesting.stack.pop_back();
        if (--tNesting.depth > 0) {
            return;
        }
        tNesting.cutting = false;
        tNesting.looping.clear();
        tNesting.chain.reset();
    }
    NestedCall(const NestedCall&) = delete;
    NestedCall& operator=(const NestedCall&) = delete;
};

std::string NameOf(const Callee& callee) {
    return callee.handler ? callee.handler->name : callee.member->name;
}

std::string Describe(const Frame& frame) {
    const Call& call = *frame.call;
    return fmt::format("an event of {} calls {}.{} on {}",
                       call.source ? call.source->ToString() : "code", call.targetType->name,
                       NameOf(call.callee), frame.receiver->ToString());
}

bool IsLooping(const Frame& frame) {
    return std::ranges::find(tNesting.looping, frame) != tNesting.looping.end();
}

/// Finds a loop among the calls under way that is not cut yet: the first call that repeats an
/// earlier one (the same call on the same receiver) closed it. That call is cut for good, and the
/// calls from the loop's start on are dropped until they have unwound.
bool CutLoop() {
    const std::vector<Frame>& stack = tNesting.stack;
    for (auto closing = stack.begin(); closing != stack.end(); ++closing) {
        if (IsLooping(*closing)) {
            continue;
        }
        const auto start = std::find(stack.begin(), closing, *closing);
        if (start == closing) {
            continue;
        }
        closing->call->cut = true;
        tNesting.looping.insert(tNesting.looping.end(), start, stack.end());
        Log::Error(
            "[Wiring] A loop in the wiring is cut {} calls deep: {}, which it no longer does",
            kMaxWiredNesting, Describe(*closing));
        return true;
    }
    return false;
}

/// Whether the call may run. Calls that nest too deep are cut where they close a loop, so that
/// the loop can never start again, and only the loop's own calls are dropped while it unwinds.
/// Calls that went too deep without closing a loop, as a cascade through ever new objects does,
/// are cut where they go past the bound, and every wired call is dropped until they have unwound.
/// That call is dropped only this time: it may be reached again from nearer the start.
bool MayRun(const Frame& frame) {
    Chain* chain = CurrentChain();
    if (tNesting.cutting || frame.call->cut || (chain && chain->cut) || IsLooping(frame)) {
        return false;
    }
    const int depth = tNesting.depth;
    if (depth < kMaxWiredNesting) {
        return true;
    }
    if (CutLoop() && IsLooping(frame)) {
        return false;
    }
    // A call of no loop may finish what it does past the bound, as long as that ends.
    if (!tNesting.looping.empty() && depth < kMaxWiredNestingAtAll) {
        return true;
    }
    tNesting.cutting = true;
    Log::Error("[Wiring] Wired calls nest too deep, {} calls: {} is dropped", depth,
               Describe(frame));
    return false;
}

std::string Describe(const Chain& chain) {
    const auto name = [](const Ref<const Object>& object) {
        return object ? object->ToString() : "code";
    };
    if (chain.type) {
        return fmt::format("with an event of {} that calls {}.{} on {}", name(chain.source),
                           chain.type->name, chain.called, name(chain.by));
    }
    return chain.by ? fmt::format("with work that {} left", chain.by->ToString())
                    : "with a call from code";
}

/// Cuts the chain, which has left work past its bound, or most of all that may wait: its calls are
/// dropped, those under way as they unwind, and those of the work that it has left, so that the
/// work ends.
void CutChain(Chain& chain) {
    // Only calls under way unwind, and so end the cutting.
    const bool reported = tNesting.cutting;
    tNesting.cutting = tNesting.depth > 0;
    if (std::exchange(chain.cut, true) || reported) {
        return;
    }
    const std::string asking =
        tNesting.stack.empty() ? Acting::Name() : Describe(tNesting.stack.back());
    Log::Error(
        "[Wiring] Wired calls that began {} run away, with {} pieces of work left for later "
        "frames, the last asked for by {}: no call of theirs is made until that work has ended",
        Describe(chain), chain.workLeft, asking);
}

std::vector<Callee> FindCallees(const Type& type, std::string_view name) {
    std::vector<Callee> callees;
    for (const Method& handler : type.handlers) {
        if (handler.name != name) {
            continue;
        }
        Callee callee{&handler};
        for (TypeGetter parameter : handler.parameters) {
            callee.parameters.push_back(&parameter());
        }
        // A derived class's handler hides the one of its base that takes the same.
        std::erase_if(callees,
                      [&](const Callee& other) { return other.parameters == callee.parameters; });
        callees.push_back(std::move(callee));
    }
    if (const Member* member = type.FindMember(name); member && member->CanWrite()) {
        callees.push_back({nullptr, member, {&WrittenType(*member)}});
    }
    return callees;
}

std::vector<Callee> RequireCallees(const Type& type, std::string_view name) {
    std::vector<Callee> callees = FindCallees(type, name);
    if (callees.empty()) {
        throw DataError(
            fmt::format("{} has no handler or writable property \"{}\"", type.name, name));
    }
    return callees;
}

std::optional<int> CostOf(const Callee& callee, const std::vector<TypeGetter>& payload) {
    constexpr int kIgnoredPayload = 100;
    if (callee.parameters.empty()) {
        return kIgnoredPayload;
    }
    if (callee.parameters.size() != payload.size()) {
        return std::nullopt;
    }
    int total = 0;
    for (std::size_t i = 0; i < payload.size(); ++i) {
        const std::optional<int> cost = ConversionCost(payload[i](), *callee.parameters[i]);
        if (!cost) {
            return std::nullopt;
        }
        total += *cost;
    }
    return total;
}

Constant ReadConstant(const Type& type, const Json& json, ValueReader& reader) {
    Constant constant{Value(type)};
    reader.Read(type, constant.value.Address(), json);
    if (type.kind == TypeKind::Handle) {
        constant.object = type.toObject(constant.value.Address());
        constant.asset = dynamic_cast<Asset*>(constant.object.Get());
    }
    return constant;
}

std::vector<Constant> ReadConstants(const Callee& callee, const Json& json, ValueReader& reader) {
    const std::size_t count = callee.parameters.size();
    if (count != 1 && !(json.IsArray() && json.AsArray().size() == count)) {
        throw DataError(fmt::format("it takes {} values", count));
    }
    std::vector<Constant> constants;
    for (std::size_t i = 0; i < count; ++i) {
        constants.push_back(
            ReadConstant(*callee.parameters[i], count == 1 ? json : json.AsArray()[i], reader));
    }
    return constants;
}

Value ValueOf(const Constant& constant) {
    const Type& type = constant.value.GetType();
    if (type.kind != TypeKind::Handle) {
        return constant.value;
    }
    Value handle(type);
    type.setObject(handle.Address(), constant.object);
    return handle;
}

/// Counts the call against the frame's bound, which it may be past.
bool MayCallInThisFrame(const Frame& frame) {
    if (gCallsThisFrame.fetch_add(1, std::memory_order_relaxed) < kMaxWiredCallsPerFrame) {
        return true;
    }
    gCallsThisFrame.fetch_sub(1, std::memory_order_relaxed);
    if (!gCallsRefused.exchange(true, std::memory_order_relaxed)) {
        Log::Error(
            "[Wiring] More than {} wired calls in one frame: {}, and every wired call after "
            "it in this frame, is dropped",
            kMaxWiredCallsPerFrame, Describe(frame));
    }
    return false;
}

void Perform(const Listener& listener, Listener::Arguments payload) {
    const Call& call = *static_cast<const Call*>(listener.Closure());
    const Callee& callee = call.callee;
    const Frame frame{&call, listener.Receiver()};
    if (!MayRun(frame) || !MayCallInThisFrame(frame)) {
        return;
    }
    const NestedCall nested(frame);
    const Acting acting(listener.Receiver());

    std::vector<Value> temporaries;
    std::vector<const void*> arguments;
    for (std::size_t i = 0; i < callee.parameters.size(); ++i) {
        const Type& parameter = *callee.parameters[i];
        if (call.constants.empty() && &call.payload[i]() == &parameter) {
            arguments.push_back(payload[i]);
            continue;
        }
        temporaries.push_back(call.constants.empty()
                                  ? Convert(call.payload[i](), payload[i], parameter)
                                  : ValueOf(call.constants[i]));
        arguments.push_back(temporaries.back().Address());
    }

    void* self = call.targetType->fromObject(listener.Receiver());
    if (callee.handler) {
        CallHandler(*callee.handler, self, arguments.data(), listener.Receiver());
    } else {
        SetMember(*callee.member, self, *callee.parameters[0], arguments[0], listener.Receiver());
    }
}

Listener MakeListener(Object& target, Call call) {
    return {&target, &Perform, std::make_shared<Call>(std::move(call))};
}

}

int TakeDeepestWiredNesting() {
    return std::exchange(tNesting.deepest, tNesting.depth);
}

int WorkWaiting() {
    return tWorkWaiting;
}

bool CutRunawayChain() {
    Chain* chain = CurrentChain();
    if (!chain || chain->cut) {
        return chain != nullptr;
    }
    // Work asked for at once is a fan-out, which is refused only what goes past; a chain that
    // holds one piece and asks for the next replaces it; and a chain that holds less than another
    // is not the one that filled the room, which the larger takes until it asks in its turn.
    if (!tNesting.resumed || chain->workLeft < 2 || chain->workLeft < tChains.Most()) {
        return false;
    }
    CutChain(*chain);
    return true;
}

int TakeMostWorkWaiting() {
    return std::exchange(tMostWorkWaiting, tWorkWaiting);
}

int TakeMostWiredWorkLeft() {
    const Chain* chain = CurrentChain();
    return std::exchange(tNesting.mostWorkLeft, chain ? chain->workLeft : 0);
}

int TakeMostWiredCallsInAFrame() {
    const int now = gCallsThisFrame.load(std::memory_order_relaxed);
    return std::max(gMostCallsInAFrame.exchange(now, std::memory_order_relaxed), now);
}

void BeginWiredFrame() {
    const int calls = gCallsThisFrame.exchange(0, std::memory_order_relaxed);
    int most = gMostCallsInAFrame.load(std::memory_order_relaxed);
    while (calls > most && !gMostCallsInAFrame.compare_exchange_weak(most, calls)) {
    }
    gCallsRefused.store(false, std::memory_order_relaxed);
}

std::shared_ptr<const WiredOrigin> TakeWiredOrigin() {
    std::shared_ptr<Chain> current = tNesting.resumed ? tNesting.resumed->chain : tNesting.chain;
    if (!current) {
        current = std::make_shared<Chain>();
        if (tNesting.depth > 0 && !tNesting.resumed) {
            const Frame& outermost = tNesting.stack.front();
            const Call& call = *outermost.call;
            current->source = call.source.Get();
            current->type = call.targetType;
            current->called =
                call.callee.handler ? call.callee.handler->name : call.callee.member->name;
            current->by = outermost.receiver;
            tNesting.chain = current;
        } else {
            current->by = Acting::Current();
        }
    }
    Chain& chain = *current;
    auto origin = std::make_shared<const WiredOrigin>(std::move(current));
    tNesting.mostWorkLeft = std::max(tNesting.mostWorkLeft, chain.workLeft);
    if (chain.workLeft > kMaxWiredWorkLeft) {
        CutChain(chain);
    }
    return origin;
}

ResumedWiring::ResumedWiring(std::shared_ptr<const WiredOrigin> origin)
    : _origin(std::move(origin)) {
    if (_origin) {
        _outer = std::exchange(tNesting.resumed, _origin);
    }
}

ResumedWiring::~ResumedWiring() {
    if (_origin) {
        tNesting.resumed = std::move(_outer);
    }
}

bool CanBeCalled(const Object& target, std::string_view name) {
    return !FindCallees(TypeRegistry::Instance().Of(target), name).empty();
}

Listener WirePayload(Object& target, std::string_view name, const std::vector<TypeGetter>& payload,
                     Object* source) {
    const Type& type = TypeRegistry::Instance().Of(target);
    Call call{&type, {}, payload, {}, source};
    std::optional<int> lowest;
    for (const Callee& callee : RequireCallees(type, name)) {
        if (const std::optional<int> cost = CostOf(callee, payload);
            cost && (!lowest || cost < lowest)) {
            lowest = cost;
            call.callee = callee;
        }
    }
    if (!lowest) {
        std::vector<std::string> names;
        for (TypeGetter each : payload) {
            names.push_back(each().name);
        }
        throw DataError(
            fmt::format("{}.{} does not take ({})", type.name, name, fmt::join(names, ", ")));
    }
    return MakeListener(target, std::move(call));
}

Listener WireConstant(Object& target, std::string_view name, const Json& constant,
                      ValueReader& reader, Object* source) {
    const Type& type = TypeRegistry::Instance().Of(target);
    std::string problem;
    for (const Callee& callee : RequireCallees(type, name)) {
        try {
            std::vector<Constant> constants = ReadConstants(callee, constant, reader);
            // Clamped once here, so that the error is not told at every call.
            const std::optional<NumberRange>& range =
                callee.handler ? callee.handler->range : callee.member->range;
            bool told = false;
            for (Constant& each : constants) {
                // Of a handler, only the numbers, as CallHandler clamps them.
                const Type& held = each.value.GetType();
                const bool number = held.kind == TypeKind::Integer || held.kind == TypeKind::Real;
                if ((callee.member || number) &&
                    ClampIntoRange(range, held, each.value.Address(), &target, name, !told)) {
                    told = true;
                }
            }
            return MakeListener(target, {&type, callee, {}, std::move(constants), source});
        } catch (const Refused&) {
            throw;
        } catch (const DataError& error) {
            problem = error.what();
        }
    }
    throw DataError(fmt::format("{}.{}: {}", type.name, name, problem));
}

Listener Rewire(const Listener& listener, const ObjectMapping& mapping) {
    if (!listener) {
        return {};
    }
    Call call = *static_cast<const Call*>(listener.Closure());
    call.cut = false;
    call.source = call.source ? mapping(call.source) : nullptr;
    for (Constant& constant : call.constants) {
        const Type& type = constant.value.GetType();
        if (type.kind == TypeKind::Handle) {
            constant.object = constant.object ? mapping(constant.object) : nullptr;
            continue;
        }
        const Value original = std::exchange(constant.value, Value(type));
        CopyValue(type, constant.value.Address(), original.Address(), mapping);
    }
    return MakeListener(*mapping(listener.Receiver()), std::move(call));
}

}
