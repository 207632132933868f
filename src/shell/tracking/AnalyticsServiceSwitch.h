#pragma once

#include <string>

namespace orvanta {

/// Keeps the analytics service off until there is consent.
class AnalyticsServiceSwitch {
public:
    /// Once, as the app loads.
    static void Initialize();
    /// Does nothing when the app was started with "-trackalways".
    static void SetEnabled(bool on);
    static std::string PrintDebug();
};

}
