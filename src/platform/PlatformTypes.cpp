#include "platform/PlatformTypes.h"

namespace orvanta {

void RegisterPlatformTypes(platform::TypeRegistry&) {}

}
