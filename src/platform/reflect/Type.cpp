/*
 * Builds and queries the type descriptions that reflection works with. MakeType fills a Type and
 * stores it for good, so that types can be compared and referred to by address. While it is
 * filled, the detail functions append members and handlers, and AddBase copies in those of a base
 * with their offsets shifted. Lookups then need just the one flat list.
 */
#include "platform/reflect/Type.h"

#include "platform/reflect/TypeBuilder.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <stdexcept>

namespace orvanta::platform {

bool Type::IsA(const Type& other) const {
    return this == &other || (base && base->IsA(other));
}

bool Type::IsInstance(const Object* object) const {
    // A type with no conversion from Object has no objects as instances.
    return fromObject && fromObject(const_cast<Object*>(object));
}

const Member* Type::FindMember(std::string_view memberName) const {
    // From the back, so that a class's own member hides its base's.
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& member) {
        return member.name == memberName;
    });
    return found != members.rend() ? &*found : nullptr;
}

const Type& detail::MakeType(void (*fill)(Type&)) {
    Type type;
    // Runs before the lock is taken. Describing a type can ask for another one, such as its base,
    // which comes back through here and would deadlock on the mutex.
    fill(type);

    // Never freed: what is torn down as the process exits may still ask for its type.
    static auto& types = *std::make_unique<std::deque<Type>>().release();
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    // A deque does not move its elements when it grows at the end, so references given out earlier
    // stay valid.
    return types.emplace_back(std::move(type));
}

Method detail::MakeMethod(std::string_view name, const Binding& binding) {
    return {std::string(name),
            {binding.parameters.begin(), binding.parameters.end()},
            0,
            binding.function,
            binding.thunk};
}

void detail::AddBase(Type& type, const Type& base, std::ptrdiff_t offset) {
    // Inherited functions expect the address of the base part, so its place in the derived class
    // is added up along the way.
    const auto shifted = [offset](Method method) {
        method.selfOffset += offset;
        return method;
    };

    // A nearer base takes the place of the root class that was entered for a start.
    if (!type.base || base.IsA(*type.base)) {
        // Removes what was copied from the former base, counting on those entries being the first
        // in the lists. A base that is not nearer leaves them alone and just adds its own.
        const std::ptrdiff_t oldMembers = type.base ? std::ssize(type.base->members) : 0;
        const std::ptrdiff_t oldHandlers = type.base ? std::ssize(type.base->handlers) : 0;
        type.members.erase(type.members.begin(), type.members.begin() + oldMembers);
        type.handlers.erase(type.handlers.begin(), type.handlers.begin() + oldHandlers);
        type.base = &base;
    }
    // Taken by value, so that the shift leaves the base's description alone. A field at 8 in a
    // base at 16 ends up at 24.
    for (Member member : base.members) {
        if (member.offset) {
            *member.offset += offset;
        }
        member.getter = shifted(member.getter);
        member.setter = shifted(member.setter);
        member.place = shifted(member.place);
        type.members.push_back(std::move(member));
    }
    for (const Method& handler : base.handlers) {
        type.handlers.push_back(shifted(handler));
    }
    if (base.loader) {
        type.loader = base.loader;
    }
}

void detail::AddField(Type& type, std::string_view name, TypeGetter valueType,
                      std::ptrdiff_t offset, const Binding& setter) {
    type.members.push_back({std::string(name), valueType, offset, {}, MakeMethod(name, setter)});
}

void detail::AddProperty(Type& type, std::string_view name, TypeGetter valueType,
                         const Binding& getter, const Binding& setter, const Binding& place) {
    // The missing offset is what tells a property from a field.
    type.members.push_back({std::string(name), valueType, std::nullopt, MakeMethod(name, getter),
                            MakeMethod(name, setter), MakeMethod(name, place)});
}

void detail::AddHandler(Type& type, std::string_view name, const Binding& handler) {
    type.handlers.push_back(MakeMethod(name, handler));
}

void detail::SetRange(Type& type, bool ofHandler, NumberRange range) {
    // The range goes to the entry added last, so there must be one already.
    if (ofHandler ? type.handlers.empty() : type.members.empty()) {
        throw std::logic_error(type.name + ": a range follows the member or handler it bounds");
    }
    (ofHandler ? type.handlers.back().range : type.members.back().range) = range;
}

}
