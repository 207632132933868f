#pragma once

#include "core/application/WindowHelper.h"
#include "platform/base/Enum.h"
#include "platform/base/Ref.h"
#include "shell/start/OptionModule.h"

#include <vector>

namespace orvanta {

class UIPanelDisplaySelect;
class UIPanelFader;

/// Waits for its time-out from the moment the flow starts it; a time-out of 0 or less is over at
/// once.
class OptionModuleWaitTimer final : public OptionModule {
public:
    void Update() override;

    static void Describe(platform::TypeBuilder<OptionModuleWaitTimer>& type);

private:
    void OnActivate() override;

    float _fTimeout = 3;
    float _fTimeoutInv = 0;
    float _fTimer = 0;
};

/// Lets the user choose a display, where there is more than one.
class OptionModuleDisplaySelect final : public OptionModule {
public:
    void Initialize() override;
    void HandleDisplaySelected(platform::Object* sender, int display);

    static void Describe(platform::TypeBuilder<OptionModuleDisplaySelect>& type);

private:
    using Flags = WindowHelper::SetWindowMonitorFlags;

    void OnActivate() override;
    void OnDeactivate() override;

    Ref<UIPanelDisplaySelect> _uiPanelDisplaySelect;
    Flags _flags = Flags::FullscreenScaleUp | Flags::WindowedScaleUp | Flags::WindowedScaleDown;
    int _displayCount = 1;
};

/// Fades a panel out.
class OptionModuleScreenFade final : public OptionModule {
public:
    static void Describe(platform::TypeBuilder<OptionModuleScreenFade>& type);

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void HandleFadeDone() { Finish(); }

    Ref<UIPanelFader> _uiPanelFader;
};

/// Keeps objects across the scene load, and destroys them when its turn comes.
class OptionModuleCleanup final : public OptionModule {
public:
    void Initialize() override;

    static void Describe(platform::TypeBuilder<OptionModuleCleanup>& type);

private:
    void OnActivate() override;

    std::vector<Ref<platform::SceneObject>> _goDestroyWhenDone;
};

}
