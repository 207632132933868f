#pragma once

#include "core/event/DelegatesBasicTypes.h"
#include "core/lifecycle/ResolutionExtended.h"
#include "core/lifecycle/SingletonComponent.h"

namespace orvanta {

/// Watches the screen once a frame. It reads 1 by 1 until its first frame, which therefore always
/// reports a change.
class ScreenManager final : public SingletonComponentNonNullablePersistent<ScreenManager> {
public:
    int ScreenWidth() const { return _width; }
    int ScreenHeight() const { return _height; }
    bool ScreenFullscreen() const { return _fullscreen; }
    float ScreenWidthInv() const { return 1 / static_cast<float>(_width); }
    float ScreenHeightInv() const { return 1 / static_cast<float>(_height); }
    float ScreenWidthHeightRatio() const {
        return static_cast<float>(_width) / static_cast<float>(_height);
    }
    ResolutionExtended GetResolution() const { return {_width, _height, _fullscreen}; }

    Delegate<ResolutionExtended>& ResolutionChanged() { return _resolutionChanged; }

    void Created() override;
    void Update() override;

private:
    int _width = 1;
    int _height = 1;
    bool _fullscreen = false;
    Delegate<ResolutionExtended> _resolutionChanged;
};

}
