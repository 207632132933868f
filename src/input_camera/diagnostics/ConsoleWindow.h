#pragma once

#include "core/console/ConsoleWindowShared.h"
#include "input_camera/input/InputEventArgs.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// The developer console. Its key steps through hidden, opaque and half transparent. There is one
/// at most, and it moves its object out of the reach of scene loads.
class ConsoleWindow final : public platform::Component, public platform::GuiDrawer {
public:
    /// Null in a duplicate.
    ConsoleWindowShared* Core() const { return _consoleWindowShared.get(); }
    bool IsShown() const { return _bShow; }
    float Alpha() const { return Core() ? Core()->Alpha() : 1.0f; }
    void SetAlpha(float alpha);

    void Toggle();
    void HandleKeyToggleConsole(Object* sender, KeyEventArgs& e);
    void Register();
    void Unregister();

    void Created() override;
    void Activated() override;
    void OnGui() override;
    void Deactivated() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<ConsoleWindow>& type);

private:
    /// Its background is the opaque or the half transparent picture, as `Alpha` was last set.
    platform::GuiStyle _guiStyleConsoleWindow;
    std::unique_ptr<ConsoleWindowShared> _consoleWindowShared;
    platform::KeyCode _keycodeToggle = platform::KeyCode::BackQuote;
    /// Of the background, while the console is not opaque.
    float _fAlpha = 0.5f;
    bool _bShow = false;
    Color _tex2DAlphaFull;
    Color _tex2DAlphaHalf;
};

}
