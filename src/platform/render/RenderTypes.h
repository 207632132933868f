#pragma once

namespace orvanta::platform {

class TypeRegistry;

/// Registers the renderer's types and hooks it into the frame.
void RegisterRenderTypes(TypeRegistry& types);

}
