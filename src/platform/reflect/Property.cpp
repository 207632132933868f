/*
 * Reads and writes described members and calls handlers through their type descriptions. Property
 * looks a member up once and passes its work to GetMember and SetMember. SetMember converts the
 * value to the type that is written, clamps it into the member's range, and then calls the setter
 * or copies into the field. CallHandler clamps number arguments in the same way, and both report
 * through ClampIntoRange.
 */
#include "platform/reflect/Property.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace orvanta::platform {

namespace {

bool IsNumber(const Type& type) {
    return type.kind == TypeKind::Integer || type.kind == TypeKind::Real;
}

/// The first number given out of the range, as text, once each is clamped into it.
std::optional<std::string> ClampNumbers(const Type& type, void* value, const NumberRange& range) {
    if (type.kind == TypeKind::Integer) {
        const std::int64_t number = type.toInteger(value);
        // The bounds are rounded inwards, so that the result is a whole number within the range:
        // 0.5 to 3.7 allows 1 to 3.
        const auto lowest = static_cast<std::int64_t>(std::ceil(range.lowest));
        const auto highest = static_cast<std::int64_t>(std::floor(range.highest));
        if (number >= lowest && number <= highest) {
            return std::nullopt;
        }
        type.fromInteger(value, std::clamp(number, lowest, highest));
        return std::to_string(number);
    }
    if (type.kind == TypeKind::Real) {
        const double number = GetReal(type, value);
        // NaN fails both comparisons and so goes on to be replaced. std::clamp would hand it back
        // unchanged, which is why it is set to the lowest value below.
        if (number >= range.lowest && number <= range.highest) {
            return std::nullopt;
        }
        SetReal(
            type, value,
            std::isnan(number) ? range.lowest : std::clamp(number, range.lowest, range.highest));
        // A float is printed as a float, so 0.1f reads as 0.1 and not as its longer double form.
        return type.size == sizeof(float) ? fmt::format("{}", static_cast<float>(number))
                                          : fmt::format("{}", number);
    }
    std::optional<std::string> first;
    if (type.kind == TypeKind::List || type.kind == TypeKind::Optional) {
        // Goes on after the first bad number, so that all are clamped. With a range of 0 to 1, the
        // list 2, 0.5, -3 becomes 1, 0.5, 0 and "2" is returned.
        for (std::size_t i = 0; i < type.count(value); ++i) {
            std::optional<std::string> given =
                ClampNumbers(type.element(), type.at(value, i), range);
            if (!first) {
                first = std::move(given);
            }
        }
    }
    return first;
}

}

Property::Property(Object* object, std::string_view name) {
    if (!IsPresent(object)) {
        return;
    }
    const Type& type = TypeRegistry::Instance().Of(*object);
    _object = object;
    // The address of the object as its own class, which can differ from the Object pointer and is
    // what member offsets count from.
    _self = type.fromObject(object);
    _member = type.FindMember(name);
}

Value Property::Get() const {
    return *this ? GetMember(*_member, _self) : Value();
}

void Property::Set(const Type& type, const void* value) const {
    if (*this) {
        SetMember(*_member, _self, type, value, _object);
    }
}

Value GetMember(const Member& member, void* self) {
    Value value(member.type());
    if (member.IsField()) {
        CopyValue(member.type(), value.Address(), member.Address(self));
    } else {
        member.getter.Call(self, nullptr, value.Address());
    }
    return value;
}

void SetMember(const Member& member, void* self, const Type& type, const void* value,
               const Object* owner) {
    // Checked before anything is converted or clamped, so a refused write changes and logs
    // nothing.
    if (!member.CanWrite()) {
        throw DataError(member.name + " can only be read");
    }
    const KeepReplacedValues keep;
    const Type& wanted = WrittenType(member);
    // Types are compared by address. An empty Value here means that the caller's value already has
    // the wanted type and can be used directly.
    Value converted = &type == &wanted ? Value() : Convert(type, value, wanted);
    // Clamping writes in place, and the caller's value is const, so it needs a copy even where no
    // conversion was due.
    if (member.range && !converted) {
        converted = Value(wanted);
        CopyValue(wanted, converted.Address(), value);
    }
    if (converted) {
        ClampIntoRange(member.range, wanted, converted.Address(), owner, member.name);
    }
    const void* argument = converted ? converted.Address() : value;
    if (member.setter) {
        // A setter replaces a list as a copy would, but where the copy cannot keep the old one.
        void* place = member.IsField() ? member.Address(self) : nullptr;
        // A property has no offset, so it is asked for the address of its storage, if it can give
        // one.
        if (member.place) {
            member.place.Call(self, nullptr, &place);
        }
        if (place) {
            KeepReplacedValue(member.type(), place);
        }
        // A call takes an array of pointers to its arguments, and this is an array of one.
        member.setter.Call(self, &argument);
    } else {
        CopyValue(wanted, member.Address(self), argument);
    }
}

void CallHandler(const Method& handler, void* self, Listener::Arguments arguments,
                 const Object* owner) {
    if (!handler.range) {
        return handler.Call(self, arguments);
    }
    std::vector<Value> clamped;
    // Copies the pointers, not the values. Arguments that are not plain numbers are passed on as
    // they came.
    std::vector<const void*> passed(arguments, arguments + handler.parameters.size());
    // One error for the call, however many of its numbers were out of range.
    bool told = false;
    for (std::size_t i = 0; i < passed.size(); ++i) {
        const Type& parameter = handler.parameters[i]();
        if (IsNumber(parameter)) {
            const Value& copy = clamped.emplace_back(parameter);
            CopyValue(parameter, copy.Address(), passed[i]);
            if (ClampIntoRange(handler.range, parameter, copy.Address(), owner, handler.name,
                               !told)) {
                told = true;
            }
            passed[i] = copy.Address();
        }
    }
    handler.Call(self, passed.data());
}

bool ClampIntoRange(const std::optional<NumberRange>& range, const Type& type, void* value,
                    const Object* owner, std::string_view what, bool tell) {
    if (!range) {
        return false;
    }
    const std::optional<std::string> given = ClampNumbers(type, value, *range);
    if (given && tell) {
        Log::Error("[Range] {}: {} is {}, which it takes only from {} to {}; it is clamped",
                   owner ? owner->ToString() : "content", what, *given, range->lowest,
                   range->highest);
    }
    // True also when the message was held back, so the caller still learns that the value was
    // changed.
    return given.has_value();
}

const Type& WrittenType(const Member& member) {
    // A setter may take another type than the member has, and values are converted to what it
    // takes.
    return member.setter ? member.setter.parameters.at(0)() : member.type();
}

}
