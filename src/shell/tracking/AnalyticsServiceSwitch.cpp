/*
 * Ties the analytics service to the acceptance of the EULA. Initialize keeps the service from
 * starting by itself, asks for it to be off and subscribes SetEnabled to changes of the
 * acceptance. SetEnabled switches the settings together and, when turning on, lets the held
 * initialisation go on.
 */
#include "shell/tracking/AnalyticsServiceSwitch.h"

#include "core/application/CmdLineHelper.h"
#include "platform/base/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/Strings.h"
#include "shell/consent/EULAAcceptance.h"

namespace orvanta {

using platform::Analytics;
using platform::Strings;

void AnalyticsServiceSwitch::Initialize() {
    Analytics::Current().initializeOnStartup = false;
    SetEnabled(false);
    if (auto* consent = EULAAcceptance::Instance()) {
        consent->IsAcceptedChanged().Add(&SetEnabled);
    }
}

void AnalyticsServiceSwitch::SetEnabled(bool on) {
    if (CmdLineHelper::HasArgument("-trackalways")) {
        // With this argument the settings stay as they are, for requests to switch off as well as
        // on.
        Log::Warning("[AnalyticsServiceSwitch.SetEnabled] -trackalways set. Ignoring request.\n{}",
                     PrintDebug());
        return;
    }
    // Logged before the change, so the printout shows the old settings beside the requested value.
    Log::Warning("[AnalyticsServiceSwitch.SetEnabled] value: {}\n{}", Strings::FromBool(on),
                 PrintDebug());
    Analytics::Settings& service = Analytics::Current();
    // Only enabled is compared; when it already matches, the other settings are left alone and the
    // initialisation is not resumed again.
    if (service.enabled == on) {
        return;
    }
    service.enabled = on;
    service.deviceStatistics = on;
    // This one runs the other way: it limits tracking, so it is true while the service is off.
    service.limitUserTracking = !on;
    service.performanceReporting = on;
    if (on) {
        Analytics::ResumeInitialization();
        Log::Warning("[AnalyticsServiceSwitch.SetEnabled] Initialization resumed");
    }
}

std::string AnalyticsServiceSwitch::PrintDebug() {
    const Analytics::Settings& service = Analytics::Current();
    return fmt::format(
        "enabled: {} initializeOnStartup: {} deviceStatistics: {} limitUserTracking: {} "
        "performanceReporting: {}",
        Strings::FromBool(service.enabled), Strings::FromBool(service.initializeOnStartup),
        Strings::FromBool(service.deviceStatistics), Strings::FromBool(service.limitUserTracking),
        Strings::FromBool(service.performanceReporting));
}

}
