#include "content_framework/ContentFrameworkTypes.h"

#include "input_camera/InputCameraTypes.h"

namespace orvanta {

void RegisterContentFrameworkTypes(platform::TypeRegistry& types) {
    RegisterInputCameraTypes(types);
}

}
