#pragma once

#include "platform/base/Event.h"

namespace orvanta {

namespace platform {
class Object;
}

/// Makes `from` raise `to` for as long as the owner lives, in place of whatever else the owner had
/// added to `from`. `from.RemoveAll(owner)` ends it.
template <class... Args>
void ForwardEvent(Event<Args...>& from, platform::Object* owner, Event<Args...>& to) {
    from.RemoveAll(owner);
    from.Add(owner, [&to](const Args&... args) { to.Raise(args...); });
}

}
