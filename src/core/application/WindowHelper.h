#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// Monitors and the window's place on them. The app behaves as on a tablet: there is one monitor,
/// nothing is known of its place, and the window is never moved.
class WindowHelper final : public platform::Component {
public:
    /// How many integers describe one monitor.
    static constexpr int MonitorRectInfoValuesStrife = 5;

    enum class SetWindowMonitorFlags {
        FullscreenScaleUp = 1,
        WindowedScaleUp = 2,
        WindowedScaleDown = 4
    };
    friend void EnableFlags(SetWindowMonitorFlags);

    /// A monitor's edges in desktop pixels.
    struct MonitorRectInfo {
        int X1 = 0;
        int Y1 = 0;
        int X2 = 0;
        int Y2 = 0;
        int ID = 0;

        bool IsValid() const { return X1 != 0 || Y1 != 0 || X2 != 0 || Y2 != 0; }
    };

    static int GetMonitorCount() { return 1; }
    static std::optional<MonitorRectInfo> GetMonitorRectInfo(int) { return std::nullopt; }
    static std::optional<std::vector<MonitorRectInfo>> GetMonitorRectInfos() {
        return std::nullopt;
    }
    static int GetMonitorForActiveWindow() { return -1; }
    static void ReleaseResources() {}
    static void SetWindowPosition(int, int) {}

    /// Reports that it is done before it returns.
    static void SetWindowMonitor(int, SetWindowMonitorFlags, bool, const Callback<>& callbackDone) {
        callbackDone();
    }

    /// Leaves full screen if asked, waits two frames, and enters it if asked.
    static Routine SetWindowMonitorRoutine(int x, int y, int width, int height, bool exitFullscreen,
                                           bool enterFullscreen, Callback<> callbackDone);
};

}
