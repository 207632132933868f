#include "core/values/ForwardingGuard.h"

#include "platform/base/Log.h"
#include "platform/base/Object.h"

#include <utility>

namespace orvanta {

ForwardingScope::ForwardingScope(ForwardingGuard& guard, const platform::Object& component,
                                 std::string_view call, std::string_view field)
    : _guard(guard), _entered(!guard._busy) {
    if (_entered) {
        _guard._busy = true;
        return;
    }
    if (!std::exchange(_guard._refused, true)) {
        Log::Error(
            "[{}] {} is called again through {} while it passes a call on, as the references "
            "lead back to it; the call is refused",
            call, component.ToString(), field);
    }
}

ForwardingScope::~ForwardingScope() {
    if (_entered) {
        _guard._busy = false;
        _guard._refused = false;
    }
}

}
