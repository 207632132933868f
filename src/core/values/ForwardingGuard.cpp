#include "core/values/ForwardingGuard.h"

#include "platform/base/Log.h"
#include "platform/base/Object.h"

namespace orvanta {

ForwardingScope::ForwardingScope(ForwardingGuard& guard, const platform::Object& component,
                                 std::string_view call, std::string_view field)
    : _scope(guard._forwarding, [&] {
          Log::Error(
              "[{}] {} is called again through {} while it passes a call on, as the references "
              "lead back to it; the call is refused",
              call, component.ToString(), field);
      }) {}

}
