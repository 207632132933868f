#pragma once

#include "platform/base/Callback.h"

#include <string>

namespace orvanta::platform {

/// For diagnosis: the name of the method that a listener calls. It is known only when the
/// receiver's class describes the method as a handler.
std::string MethodNameOf(const Listener& listener);

/// The receiver's text form, or "null".
std::string ReceiverNameOf(const Listener& listener);

}
