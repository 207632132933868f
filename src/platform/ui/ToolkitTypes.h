#pragma once

namespace orvanta::platform {

class TypeRegistry;

/// Registers the toolkit's components and hooks events, layout and drawing into the frame.
void RegisterToolkitTypes(TypeRegistry& types);

}
