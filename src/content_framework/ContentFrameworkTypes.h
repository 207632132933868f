#pragma once

namespace orvanta {

namespace platform {
class TypeRegistry;
}

/// Makes the types of this folder, and of the folders it builds on, known to scene files.
void RegisterContentFrameworkTypes(platform::TypeRegistry& types);

}
