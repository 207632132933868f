#pragma once

#include "platform/reflect/Value.h"
#include "platform/reflect/ValueReader.h"

namespace orvanta::platform {

/// Whether the object has a handler or a writable member of that name.
bool CanBeCalled(const Object& target, std::string_view name);

/// A listener that calls the named handler, or writes the named member, with an event's payload.
/// The overload that fits best is chosen, and failing that one without parameters. Throws
/// DataError.
Listener WirePayload(Object& target, std::string_view name, const std::vector<TypeGetter>& payload);

/// The same with a constant in place of the payload: the first overload that can read it is chosen.
Listener WireConstant(Object& target, std::string_view name, const Json& constant,
                      ValueReader& reader);

/// A listener made by one of the above, with other objects in place of those it names.
Listener Rewire(const Listener& listener, const ObjectMapping& mapping);

}
