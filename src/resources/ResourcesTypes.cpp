#include "resources/ResourcesTypes.h"

#include "rendering/RenderingTypes.h"

namespace orvanta {

void RegisterResourcesTypes(platform::TypeRegistry& types) {
    RegisterRenderingTypes(types);
}

}
