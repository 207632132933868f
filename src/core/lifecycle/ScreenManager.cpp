#include "core/lifecycle/ScreenManager.h"

namespace orvanta {

using platform::Screen;

void ScreenManager::Created() {
    SingletonComponentHelper::IsValidSingleton(Instance(), this);
}

void ScreenManager::SetScreenWidth(int width) {
    _width = width;
    _widthInv = 1 / static_cast<float>(width);
    _widthHeightRatio = static_cast<float>(width) / static_cast<float>(_height);
}

void ScreenManager::SetScreenHeight(int height) {
    _height = height;
    _heightInv = 1 / static_cast<float>(height);
    _widthHeightRatio = static_cast<float>(_width) / static_cast<float>(height);
}

void ScreenManager::Update() {
    if (Screen::Width() == _width && Screen::Height() == _height &&
        Screen::FullScreen() == _fullscreen) {
        return;
    }
    SetScreenWidth(Screen::Width());
    SetScreenHeight(Screen::Height());
    _fullscreen = Screen::FullScreen();
    _resolutionChanged.Raise(this, GetResolution());
}

}
