#include "update/install/UpdateProcessData.h"

#include "platform/services/Strings.h"

#include <fmt/format.h>

namespace orvanta {

std::string UpdateProcessData::ToString() const {
    return fmt::format(
        "State: {} ReturnCode: {} Abort: {} FilesLocal: {} FilesRemote: {} URL: {} ContentHash: {}",
        EnumName(State), ReturnCode, platform::Strings::FromBool(Abort), CountText(FilesLocal),
        CountText(FilesRemote), URL, ContentHash);
}

}
