#pragma once

#include "support/Operated.h"

#include <initializer_list>
#include <string_view>

namespace orvanta {

/// Scene data may leave any reference unset, and a component with nothing set must then do nothing,
/// or remove itself, instead of throwing. This puts one of the type, with nothing set, by itself on
/// an object "Bare" of a canvas, runs it, taps the middle of the screen, calls each of its handlers
/// with default arguments, writes each property with what it reads, switches it off and on again
/// and destroys it. Whatever throws fails the test; what is logged is left to the caller.
void OperateBare(Operated<>& test, std::string_view type);

/// Operates each type in turn. An error logged meanwhile fails the test, unless it holds
/// `expectedError`.
void OperateEachBare(Operated<>& test, std::initializer_list<std::string_view> types,
                     std::string_view expectedError = {});

}
