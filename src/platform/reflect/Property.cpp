#include "platform/reflect/Property.h"

#include "platform/reflect/TypeRegistry.h"

namespace orvanta::platform {

Property::Property(Object* object, std::string_view name) {
    if (!IsPresent(object)) {
        return;
    }
    const Type& type = TypeRegistry::Instance().Of(*object);
    _object = object;
    _self = type.fromObject(object);
    _member = type.FindMember(name);
}

Value Property::Get() const {
    return *this ? GetMember(*_member, _self) : Value();
}

void Property::Set(const Type& type, const void* value) const {
    if (*this) {
        SetMember(*_member, _self, type, value);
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

void SetMember(const Member& member, void* self, const Type& type, const void* value) {
    if (!member.CanWrite()) {
        throw DataError(member.name + " can only be read");
    }
    const KeepReplacedValues keep;
    const Type& wanted = WrittenType(member);
    const Value converted = &type == &wanted ? Value() : Convert(type, value, wanted);
    const void* argument = converted ? converted.Address() : value;
    if (member.setter) {
        member.setter.Call(self, &argument);
    } else {
        CopyValue(wanted, member.Address(self), argument);
    }
}

const Type& WrittenType(const Member& member) {
    return member.setter ? member.setter.parameters.at(0)() : member.type();
}

}
