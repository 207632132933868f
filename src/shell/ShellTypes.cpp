#include "shell/ShellTypes.h"

#include "resources/ResourcesTypes.h"

namespace orvanta {

void RegisterShellTypes(platform::TypeRegistry& types) {
    RegisterResourcesTypes(types);
}

}
