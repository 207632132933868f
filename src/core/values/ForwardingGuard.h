#pragma once

#include "platform/base/NestingBound.h"

#include <string_view>

namespace orvanta {

namespace platform {
class Object;
}

/// Marks a component that passes a call on through references from scene data while it does so.
/// A reference that names the component itself, or closes a ring back to it, would otherwise call
/// it again without end. One guard serves all the forwarding calls of a component, so that a ring
/// through different ones of them is caught too.
class ForwardingGuard {
public:
    bool Busy() const { return _forwarding.Busy(); }

private:
    friend class ForwardingScope;

    platform::NestingBound _forwarding{1};
};

/// Holds a guard busy for as long as it lives. Entered while the guard is already busy, it is
/// refused: the caller then does nothing, and the first refusal of a forwarding logs an error
/// naming the component, the call ("Class.Method") and the reference field that leads back.
class ForwardingScope {
public:
    ForwardingScope(ForwardingGuard& guard, const platform::Object& component,
                    std::string_view call, std::string_view field);

    /// False when refused.
    explicit operator bool() const { return static_cast<bool>(_scope); }

private:
    platform::NestedScope _scope;
};

}
