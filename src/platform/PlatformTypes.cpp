#include "platform/PlatformTypes.h"

#include "platform/render/RenderTypes.h"

namespace orvanta {

void RegisterPlatformTypes(platform::TypeRegistry& types) {
    platform::RegisterRenderTypes(types);
}

}
