#pragma once

#include "platform/scene/Component.h"
#include "platform/services/DateTime.h"

namespace orvanta {

/// The local time of the last successful update, kept in the preferences.
class LastUpdateInfo final : public platform::Component {
public:
    static constexpr const char* LastUpdatePreferenceString = "LastUpdate";

    void SaveLastUpdateTime();
    /// Absent when there has been none.
    static std::optional<platform::DateTime> GetLastUpdateTime();

    static void Describe(platform::TypeBuilder<LastUpdateInfo>& type);

    Event<> LastUpdateTimeSaved;
};

}
