#include "core/lifecycle/ScreenManager.h"

namespace orvanta {

using platform::Screen;

void ScreenManager::Created() {
    SingletonComponentHelper::IsValidSingleton(Instance(), this);
}

void ScreenManager::Update() {
    if (Screen::Width() == _width && Screen::Height() == _height &&
        Screen::FullScreen() == _fullscreen) {
        return;
    }
    _width = Screen::Width();
    _height = Screen::Height();
    _fullscreen = Screen::FullScreen();
    _resolutionChanged.Raise(this, GetResolution());
}

}
