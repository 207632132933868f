#include "input_camera/InputCameraTypes.h"

#include "core/CoreTypes.h"

namespace orvanta {

void RegisterInputCameraTypes(platform::TypeRegistry& types) {
    RegisterCoreTypes(types);
}

}
