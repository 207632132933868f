#pragma once

#include "support/Operated.h"

#include <string_view>

namespace orvanta {

/// Scene data may leave any reference unset, and a component with nothing set must then do nothing,
/// or remove itself, instead of throwing. This puts one of the type, with nothing set, by itself on
/// an object "Bare" of a canvas, runs it, taps the middle of the screen, calls each of its handlers
/// with default arguments, writes each property with what it reads, switches it off and on again
/// and destroys it. Whatever throws fails the test; what is logged is left to the caller.
void OperateBare(Operated<>& test, std::string_view type);

}
