#include "platform/reflect/Wiring.h"

#include "platform/base/Log.h"
#include "platform/reflect/Property.h"
#include "platform/reflect/TypeRegistry.h"

#include <fmt/format.h>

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
    /// Set for good once the call has closed a loop, so that the loop cannot start again.
    mutable bool cut = false;
};

/// The wired calls that began with one call from code, and all that they left for later frames.
struct Chain {
    int workLeft = 0;
    /// Set for good once the chain went too far.
    bool cut = false;
};

}

struct WiredOrigin {
    WiredOrigin(std::shared_ptr<Chain> from, int at) : chain(std::move(from)), depth(at) {}
    ~WiredOrigin() { --chain->workLeft; }
    WiredOrigin(const WiredOrigin&) = delete;
    WiredOrigin& operator=(const WiredOrigin&) = delete;

    std::shared_ptr<Chain> chain;
    int depth = 0;
};

namespace {

/// The wired calls under way on this thread.
struct Nesting {
    int depth = 0;
    int deepest = 0;
    int mostWorkLeft = 0;
    /// Set when a call went too deep, until the outermost call has returned.
    bool cutting = false;
    /// The call that runs now.
    const Call* innermost = nullptr;
    const Listener* innermostListener = nullptr;
    /// The chain of the calls under way, once anything has asked for it.
    std::shared_ptr<Chain> chain;
    /// Where the work that goes on now was left, and how deep calls nested when it went on.
    std::shared_ptr<const WiredOrigin> resumed;
    int resumedAt = 0;
};

thread_local Nesting tNesting;

Chain* CurrentChain() {
    return tNesting.resumed ? tNesting.resumed->chain.get() : tNesting.chain.get();
}

/// How deep a call made now would be, with what resumed work carried.
int Depth() {
    return tNesting.depth + (tNesting.resumed ? tNesting.resumed->depth - tNesting.resumedAt : 0);
}

/// Counts one call for as long as it runs.
class NestedCall {
public:
    NestedCall(const Listener& listener, const Call& call)
        : _outer(tNesting.innermost), _outerListener(tNesting.innermostListener) {
        ++tNesting.depth;
        tNesting.deepest = std::max(tNesting.deepest, Depth());
        tNesting.innermost = &call;
        tNesting.innermostListener = &listener;
    }
    ~NestedCall() {
        tNesting.cutting = --tNesting.depth > 0 && tNesting.cutting;
        tNesting.innermost = _outer;
        tNesting.innermostListener = _outerListener;
        if (tNesting.depth == 0) {
            tNesting.chain.reset();
        }
    }
    NestedCall(const NestedCall&) = delete;
    NestedCall& operator=(const NestedCall&) = delete;

private:
    const Call* _outer;
    const Listener* _outerListener;
};

std::string NameOf(const Callee& callee) {
    return callee.handler ? callee.handler->name : callee.member->name;
}

std::string Describe(const Listener& listener, const Call& call) {
    return fmt::format("an event of {} calls {}.{} on {}",
                       call.source ? call.source->ToString() : "code", call.targetType->name,
                       NameOf(call.callee), listener.Receiver()->ToString());
}

/// Whether the call may run. A call too deep is cut from the wiring: it is never made again, and
/// every wired call is dropped until the loop has unwound, so that a loop that wires more than one
/// call ends too. What the loop started to wait for the next frame would otherwise start it again,
/// as many times over as it went deep.
bool MayRun(const Listener& listener, const Call& call) {
    Chain* chain = CurrentChain();
    if (tNesting.cutting || call.cut || (chain && chain->cut)) {
        return false;
    }
    if (Depth() < kMaxWiredNesting) {
        return true;
    }
    // Work left for this frame that went on too deep has no calls under way to unwind.
    tNesting.cutting = tNesting.depth > 0;
    call.cut = true;
    if (chain) {
        chain->cut = true;
    }
    Log::Error("[Wiring] A loop in the wiring is cut {} calls deep: {}, which it no longer does",
               kMaxWiredNesting, Describe(listener, call));
    return false;
}

/// Cuts the chain at the call that runs now, which leaves work past the bound.
void CutChain(Chain& chain) {
    // Only calls under way unwind, and so end the cutting.
    const bool reported = tNesting.cutting;
    tNesting.cutting = tNesting.depth > 0;
    if (std::exchange(chain.cut, true) || reported || !tNesting.innermost) {
        return;
    }
    tNesting.innermost->cut = true;
    Log::Error(
        "[Wiring] A chain of wired calls that goes on in later frames is cut with {} pieces of "
        "work left, {} calls deep: {}, which it no longer does",
        chain.workLeft, Depth(), Describe(*tNesting.innermostListener, *tNesting.innermost));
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

void Perform(const Listener& listener, Listener::Arguments payload) {
    const Call& call = *static_cast<const Call*>(listener.Closure());
    const Callee& callee = call.callee;
    if (!MayRun(listener, call)) {
        return;
    }
    const NestedCall nested(listener, call);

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
        callee.handler->Call(self, arguments.data());
    } else {
        SetMember(*callee.member, self, *callee.parameters[0], arguments[0]);
    }
}

Listener MakeListener(Object& target, Call call) {
    return {&target, &Perform, std::make_shared<Call>(std::move(call))};
}

}

int TakeDeepestWiredNesting() {
    return std::exchange(tNesting.deepest, Depth());
}

int TakeMostWiredWorkLeft() {
    const Chain* chain = CurrentChain();
    return std::exchange(tNesting.mostWorkLeft, chain ? chain->workLeft : 0);
}

std::shared_ptr<const WiredOrigin> TakeWiredOrigin() {
    std::shared_ptr<Chain> current = tNesting.resumed ? tNesting.resumed->chain : tNesting.chain;
    if (!current) {
        current = std::make_shared<Chain>();
        if (tNesting.depth > 0 && !tNesting.resumed) {
            tNesting.chain = current;
        }
    }
    Chain& chain = *current;
    auto origin = std::make_shared<const WiredOrigin>(std::move(current), Depth());
    tNesting.mostWorkLeft = std::max(tNesting.mostWorkLeft, ++chain.workLeft);
    // Work left too deep is cut where it goes on, as a loop.
    if (chain.workLeft > kMaxWiredWorkLeft) {
        CutChain(chain);
    }
    return origin;
}

ResumedWiring::ResumedWiring(std::shared_ptr<const WiredOrigin> origin)
    : _origin(std::move(origin)) {
    if (!_origin) {
        return;
    }
    _outer = std::exchange(tNesting.resumed, _origin);
    _outerEntry = std::exchange(tNesting.resumedAt, tNesting.depth);
}

ResumedWiring::~ResumedWiring() {
    if (!_origin) {
        return;
    }
    tNesting.resumed = std::move(_outer);
    tNesting.resumedAt = _outerEntry;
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
            return MakeListener(
                target, {&type, callee, {}, ReadConstants(callee, constant, reader), source});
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
