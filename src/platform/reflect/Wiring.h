#pragma once

#include "platform/reflect/Value.h"
#include "platform/reflect/ValueReader.h"

namespace orvanta::platform {

/// How deeply wired calls may nest on one thread. Content nests a few calls deep, so only a loop in
/// the wiring gets here, long before the stack would run out. The call that would go deeper is
/// dropped with one error and never made again, and every wired call is dropped until the loop has
/// unwound.
inline constexpr int kMaxWiredNesting = 100;

/// The deepest that wired calls have nested on this thread since the last time this was asked.
int TakeDeepestWiredNesting();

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
