#include "shell/rating/Apprating.h"

#include "platform/base/Log.h"
#include "platform/services/Device.h"

namespace orvanta {

void Apprating::FirstUpdate() {
    Log::Info("[Apprating] device identifier: {}", platform::Device::UniqueId());
    Log::Info("[Apprating] analytics user id: {}", platform::Device::UserId());
}

}
