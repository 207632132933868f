#pragma once

#include "ScriptLine.h"

namespace orvanta::drive {

// The steps that reach into a component. TYPE is the first active component of that type, or,
// written as "Path:Type", the one on that object. A value is JSON, or else a text.

void Call(ScriptLine& line);
/// The bare value.
std::string Get(ScriptLine& line);
void Set(ScriptLine& line);

}
