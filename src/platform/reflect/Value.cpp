/*
 * Makes, copies and converts values that are known only by an address and a Type. CopyValue works
 * down through elements and fields, sending handles and scene listeners through the mapping if
 * there is one. Convert asks ConversionCost whether a pair of types fits before ConvertInto writes
 * into a new Value. While a KeepReplacedValues lives on the thread, heap contents that a copy
 * replaces are set aside instead of destroyed, until ReleaseReplacedValues is called with no such
 * scope open.
 */
#include "platform/reflect/Value.h"

#include "platform/base/RuntimeLocal.h"
#include "platform/reflect/Wiring.h"

namespace orvanta::platform {

namespace {

// Owns the contents taken out of lists and owned records, so that pointers to their elements stay
// valid until the release.
struct ReplacedValues {
    std::vector<std::shared_ptr<void>> values;
};

// A count and not a flag, so that scopes can nest; each thread has its own.
thread_local int tKeepingReplaced = 0;

bool IsWhole(const Type& type) {
    return type.kind == TypeKind::Integer || type.kind == TypeKind::Enum;
}

void CopyElements(const Type& type, void* to, const void* from, const ObjectMapping& mapping) {
    const std::size_t count = type.count(from);
    // Once its contents are taken out the target is empty, and the resize below destroys nothing
    // that is to be kept.
    if (tKeepingReplaced > 0 && type.takeOut && type.count(to) > 0) {
        RuntimeLocal<ReplacedValues>().values.push_back(type.takeOut(to));
    }
    if (type.resize) {
        type.resize(to, count);
    }
    for (std::size_t i = 0; i < count; ++i) {
        CopyValue(type.element(), type.at(to, i), type.at(const_cast<void*>(from), i), mapping);
    }
}

void CopySceneListeners(EventBase& to, const EventBase& from, const ObjectMapping& mapping) {
    // A source without scene listeners leaves those of the target as they are.
    if (from.SceneListeners().empty()) {
        return;
    }
    std::vector<Listener> listeners;
    for (const Listener& listener : from.SceneListeners()) {
        listeners.push_back(mapping ? Rewire(listener, mapping) : listener);
    }
    to.SetSceneListeners(std::move(listeners));
}

/// The class of the object that a value of this type is or names, if any.
const Type* ObjectClassOf(const Type& type) {
    if (!type.toObject) {
        return nullptr;
    }
    return type.kind == TypeKind::Handle ? &type.element() : &type;
}

// Expects a pair that ConversionCost accepts and a result still at its default, since an empty
// optional writes nothing. An optional int of 3 going to an optional float takes three steps: the
// result gets an element, the source is unwrapped, and 3.0 is written.
void ConvertInto(const Type& from, const void* value, const Type& to, void* result) {
    if (&from == &to) {
        CopyValue(to, result, value);
    } else if (from.kind == TypeKind::Optional && to.kind != TypeKind::Optional) {
        if (from.count(value) > 0) {
            ConvertInto(from.element(), from.at(const_cast<void*>(value), 0), to, result);
        }
    } else if (to.kind == TypeKind::Optional) {
        if (from.kind != TypeKind::Optional || from.count(value) > 0) {
            to.resize(result, 1);
            ConvertInto(from, value, to.element(), to.at(result, 0));
        }
    } else if (to.kind == TypeKind::Handle) {
        to.setObject(result, from.toObject(value));
    } else if (IsWhole(to)) {
        to.fromInteger(result, from.toInteger(value));
    } else {
        SetReal(to, result,
                IsWhole(from) ? static_cast<double>(from.toInteger(value)) : GetReal(from, value));
    }
}

}

Value::Value(const Type& type) : _type(&type) {
    // True of every Object and of types without a default constructor, for which Fill sets no
    // construct.
    if (!type.construct) {
        throw DataError(type.name + " has no default value");
    }
    void* place = ::operator new(type.size);
    type.construct(place);
    _data = std::shared_ptr<void>(place, [destruct = type.destruct](void* value) {
        destruct(value);
        ::operator delete(value);
    });
}

double GetReal(const Type& type, const void* value) {
    return type.size == sizeof(float) ? *static_cast<const float*>(value)
                                      : *static_cast<const double*>(value);
}

void SetReal(const Type& type, void* value, double number) {
    if (type.size == sizeof(float)) {
        *static_cast<float*>(value) = Json(number).AsFloat();
    } else {
        *static_cast<double*>(value) = number;
    }
}

void CopyValue(const Type& type, void* to, const void* from, const ObjectMapping& mapping) {
    // Copying a list onto itself would otherwise destroy, in resize, the elements about to be
    // read.
    if (to == from) {
        return;
    }
    // A null handle skips the mapping and is assigned as it is.
    if (type.kind == TypeKind::Handle && mapping && type.toObject(from)) {
        type.setObject(to, mapping(type.toObject(from)));
    } else if (type.assign) {
        type.assign(to, from);
    } else if (type.count) {
        CopyElements(type, to, from, mapping);
    } else if (type.kind == TypeKind::Event) {
        CopySceneListeners(*type.toEvent(to), *type.toEvent(const_cast<void*>(from)), mapping);
    }
    // Also after an assignment of the whole, which has left its handles unmapped.
    for (const Member& member : type.members) {
        // Properties have no address and are not copied.
        if (member.IsField()) {
            CopyValue(member.type(), member.Address(to), member.Address(from), mapping);
        }
    }
}

KeepReplacedValues::KeepReplacedValues() {
    ++tKeepingReplaced;
}

KeepReplacedValues::~KeepReplacedValues() {
    --tKeepingReplaced;
}

void KeepReplacedValue(const Type& type, void* value) {
    if (tKeepingReplaced == 0 || !type.takeOut || type.count(value) == 0) {
        return;
    }
    // The old contents move away and a copy takes their place, so the value reads the same while
    // pointers to the old elements stay good. The value is empty during the copy, so CopyElements
    // does not set it aside a second time.
    std::shared_ptr<void> replaced = type.takeOut(value);
    CopyValue(type, value, replaced.get());
    RuntimeLocal<ReplacedValues>().values.push_back(std::move(replaced));
}

void ReleaseReplacedValues() {
    if (tKeepingReplaced == 0) {
        // Freeing may free more, such as a record's own lists, but never writes.
        std::exchange(RuntimeLocal<ReplacedValues>().values, {});
    }
}

// A lower cost is a closer match, and no cost means no conversion. Each optional layer adds 1 to
// the cost of what is held: an optional int to a float costs 3 + 1 = 4, an int to an optional int
// 0 + 1 = 1. A real number never becomes an integer.
std::optional<int> ConversionCost(const Type& from, const Type& to) {
    if (&from == &to) {
        return 0;
    }
    if (from.kind == TypeKind::Optional || to.kind == TypeKind::Optional) {
        const auto held = [](const Type& type) -> const Type& {
            return type.kind == TypeKind::Optional ? type.element() : type;
        };
        const std::optional<int> cost =
            to.construct ? ConversionCost(held(from), held(to)) : std::nullopt;
        return cost ? std::optional(*cost + 1) : std::nullopt;
    }
    if (const Type* source = ObjectClassOf(from); source && to.kind == TypeKind::Handle) {
        if (source->IsA(to.element())) {
            return source == &to.element() ? 1 : 2;
        }
        // A cast down is accepted on the declared classes alone; setObject settles it later and
        // leaves null if the object is of another class.
        return to.element().IsA(*source) ? std::optional(3) : std::nullopt;
    }
    // Two different enums do not convert, though each converts to and from integers.
    const bool twoEnums = from.kind == TypeKind::Enum && to.kind == TypeKind::Enum;
    if (IsWhole(from) && IsWhole(to) && !twoEnums) {
        return 2;
    }
    const bool isNumber = from.kind == TypeKind::Integer || from.kind == TypeKind::Real;
    return isNumber && to.kind == TypeKind::Real ? std::optional(3) : std::nullopt;
}

Value Convert(const Type& from, const void* value, const Type& to) {
    if (!ConversionCost(from, to)) {
        throw DataError(from.name + " does not convert to " + to.name);
    }
    Value result(to);
    ConvertInto(from, value, to, result.Address());
    return result;
}

}
