#include "update/flow/LastUpdateInfo.h"

#include "content_framework/preferences/PreferenceHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Culture.h"
#include "platform/services/WallClock.h"

namespace orvanta {

void LastUpdateInfo::SaveLastUpdateTime() {
    PreferenceHelper::PutString(LastUpdatePreferenceString,
                                platform::Culture::Current().Format(platform::WallClock::Now()));
    LastUpdateTimeSaved.Raise();
}

std::optional<platform::DateTime> LastUpdateInfo::GetLastUpdateTime() {
    std::string text;
    PreferenceHelper::FetchString(LastUpdatePreferenceString, text);
    return platform::DateTime::Parse(text);
}

void LastUpdateInfo::Describe(platform::TypeBuilder<LastUpdateInfo>& type) {
    type.Field("LastUpdateTimeSaved", &LastUpdateInfo::LastUpdateTimeSaved)
        .Handler("SaveLastUpdateTime", &LastUpdateInfo::SaveLastUpdateTime);
}

}
