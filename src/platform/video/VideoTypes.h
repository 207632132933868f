/*
 * Declares the registration of the video types; the registry is only forward-declared.
 */
#pragma once

namespace orvanta::platform {

class TypeRegistry;

void RegisterVideoTypes(TypeRegistry& types);

}
