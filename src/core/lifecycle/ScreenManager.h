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
    float ScreenWidthInv() const { return _widthInv; }
    float ScreenHeightInv() const { return _heightInv; }
    float ScreenWidthHeightRatio() const { return _widthHeightRatio; }
    ResolutionExtended GetResolution() const { return {_width, _height, _fullscreen}; }

    Delegate<ResolutionExtended>& ResolutionChanged() { return _resolutionChanged; }

    void Created() override;
    void Update() override;

private:
    void SetScreenWidth(int width);
    void SetScreenHeight(int height);

    int _width = 1;
    int _height = 1;
    bool _fullscreen = false;
    float _widthInv = 1;
    float _heightInv = 1;
    float _widthHeightRatio = 1;
    Delegate<ResolutionExtended> _resolutionChanged;
};

}
