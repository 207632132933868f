#include "platform/PlatformTypes.h"

#include "platform/render/RenderTypes.h"
#include "platform/ui/ToolkitTypes.h"

namespace orvanta {

void RegisterPlatformTypes(platform::TypeRegistry& types) {
    platform::RegisterRenderTypes(types);
    platform::RegisterToolkitTypes(types);
}

}
