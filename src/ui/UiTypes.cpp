#include "ui/UiTypes.h"

#include "content_framework/ContentFrameworkTypes.h"

namespace orvanta {

void RegisterUiTypes(platform::TypeRegistry& types) {
    RegisterContentFrameworkTypes(types);
}

}
