#include "update/UpdateTypes.h"

#include "shell/ShellTypes.h"

namespace orvanta {

void RegisterUpdateTypes(platform::TypeRegistry& types) {
    RegisterShellTypes(types);
}

}
