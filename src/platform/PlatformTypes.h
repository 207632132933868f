#pragma once

namespace orvanta {

namespace platform {
class TypeRegistry;
}

/// Makes the types of the platform layer known to scene files.
void RegisterPlatformTypes(platform::TypeRegistry& types);

}
