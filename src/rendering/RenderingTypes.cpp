#include "rendering/RenderingTypes.h"

#include "ui/UiTypes.h"

namespace orvanta {

void RegisterRenderingTypes(platform::TypeRegistry& types) {
    RegisterUiTypes(types);
}

}
