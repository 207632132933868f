#pragma once

#include "platform/base/Object.h"

#include <exception>

namespace orvanta::platform {

/// Logs an exception together with the object whose code threw it, which may be null.
void LogException(std::exception_ptr error, const Object* context);

/// Calls into a component's code. An exception is logged and goes no further.
template <class Action>
void Guard(const Object* context, Action&& action) {
    try {
        action();
    } catch (...) {
        LogException(std::current_exception(), context);
    }
}

}
