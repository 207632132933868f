#include "core/CoreTypes.h"

#include "core/graphics/CameraMatrixStore.h"
#include "platform/PlatformTypes.h"
#include "platform/reflect/TypeRegistry.h"

namespace orvanta {

void RegisterCoreTypes(platform::TypeRegistry& types) {
    RegisterPlatformTypes(types);
    types.Add<CameraMatrixStore>();
}

}
