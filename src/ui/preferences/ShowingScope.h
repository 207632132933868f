#pragma once

#include "core/values/FlagScope.h"

namespace orvanta {

/// Marks the time in which a settings control is made to show a value that is held elsewhere. A
/// control that cannot hold the value as it is (a slider's steps and limits, a list without it)
/// announces the one it took, and a handler that finds its flag set takes that for no choice of
/// the user's.
using ShowingScope = FlagScope;

}
