#include "core/CoreTypes.h"

#include "platform/PlatformTypes.h"

namespace orvanta {

void RegisterCoreTypes(platform::TypeRegistry& types) {
    RegisterPlatformTypes(types);
}

}
