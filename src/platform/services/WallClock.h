#pragma once

#include "platform/services/DateTime.h"

namespace orvanta::platform {

/// The device's date and time. Main thread only.
class WallClock {
public:
    /// Local time.
    static DateTime Now() { return ToLocal(UtcNow()); }
    static DateTime UtcNow();
    static DateTime ToLocal(DateTime utc);
    static bool IsDaylightSavingNow();

    /// Stops the clock at a local time, in a zone without offset, until the runtime ends.
    static void Freeze(DateTime now, bool daylightSaving = false);
    /// Puts the clock forward, frozen or not.
    static void Advance(DateTime::Duration duration);
};

}
