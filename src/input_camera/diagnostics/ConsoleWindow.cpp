/*
 * Shows the console held by ConsoleWindowShared in a strip or in the lower half of the screen.
 * Created builds that core and registers the toggle key, unless another instance exists, in which
 * case the component has itself destroyed and stays without a core. The other methods therefore
 * test Core() before they use it. A key release leads to Toggle, which only changes the state, and
 * OnGui places and draws the window from it.
 */
#include "input_camera/diagnostics/ConsoleWindow.h"

#include "core/components/ComponentHelper.h"
#include "input_camera/input/InputProcessor.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/window/Screen.h"

namespace orvanta {
namespace {

constexpr float kHalfTransparent = 0.5f;
constexpr float kBackgroundGrey = 56.0f / 255;

// On a screen of 1920 by 1080 the default case gives a rectangle from y = 540 with a height of
// 540. The bar modes span the full width at the height of one channel bar.
Rect PlaceFor(ConsoleWindowShared::EConsoleWindowPinMode pinMode) {
    const Vector2 screen(platform::Screen::Width(), platform::Screen::Height());
    const float bar = ConsoleWindowShared::HeightBarChannel();
    switch (pinMode) {
        case ConsoleWindowShared::EConsoleWindowPinMode::Top:
            return {0, 0, screen.x, bar};
        case ConsoleWindowShared::EConsoleWindowPinMode::Bottom:
            return {0, screen.y - bar, screen.x, bar};
        default:
            return {0, screen.y / 2, screen.x, screen.y / 2};
    }
}

}

void ConsoleWindow::SetAlpha(float alpha) {
    if (Core()) {
        Core()->SetAlpha(alpha);
    }
    // Any alpha other than exactly 1 selects the second background, whose own opacity comes from
    // _fAlpha as read in Created and not from this argument.
    _guiStyleConsoleWindow.background = alpha == 1.0f ? _tex2DAlphaFull : _tex2DAlphaHalf;
}

// Steps from hidden to opaque, to half transparent and back to hidden. Opening resets the alpha to
// 1, so the cycle starts at the same point each time.
void ConsoleWindow::Toggle() {
    if (!_bShow) {
        _bShow = true;
        SetAlpha(1.0f);
    } else if (Alpha() == 1.0f) {
        SetAlpha(kHalfTransparent);
    } else {
        _bShow = false;
    }
}

void ConsoleWindow::HandleKeyToggleConsole(Object*, KeyEventArgs& e) {
    if (e.KeyModifier == EKeyModifier::KeyNone) {
        Toggle();
    }
}

void ConsoleWindow::Register() {
    // Clearing first keeps a repeated call from registering the key twice. Both calls use
    // _keycodeToggle, so unregister before changing it.
    Unregister();
    if (InputProcessor* input = InputProcessor::Instance()) {
        input->RegisterKey(EKeyState::KeyStateUp, _keycodeToggle,
                           {this, &ConsoleWindow::HandleKeyToggleConsole});
    }
}

void ConsoleWindow::Unregister() {
    if (InputProcessor* input = InputProcessor::InstanceQuery()) {
        input->UnregisterKey(EKeyState::KeyStateUp, _keycodeToggle,
                             {this, &ConsoleWindow::HandleKeyToggleConsole});
    }
}

void ConsoleWindow::Created() {
    platform::SceneObject& owner = Owner();
    // The count includes this component, so more than 1 means that another is present.
    if (platform::FindComponents<ConsoleWindow>().size() > 1) {
        Log::Warning("[ConsoleWindow.OnCreate] Found multiple instances, destroying {}",
                     owner.Name());
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, true);
        return;
    }
    // The whole object is kept across scene loads, so its other components stay too; the warning
    // lists what is affected.
    if (owner.Parent() && owner.Components().size() > 2) {
        std::string names;
        for (const Component* component : owner.Components()) {
            names += "\t" + component->ClassName() + "\n";
        }
        Log::Warning(
            "[ConsoleWindow.OnCreate] Keeping across scene loads {} effecting the following "
            "components:\n{}",
            owner.Name(), names);
    }
    _consoleWindowShared =
        std::make_unique<ConsoleWindowShared>(ConsoleWindowShared::EConsoleWindowType::Standalone);
    _tex2DAlphaFull = {kBackgroundGrey, kBackgroundGrey, kBackgroundGrey, 1.0f};
    _tex2DAlphaHalf = {kBackgroundGrey, kBackgroundGrey, kBackgroundGrey, _fAlpha};
    _guiStyleConsoleWindow.background = _tex2DAlphaFull;
    // Detached first, so that it does not hang below an object that goes away with its scene.
    GetTransform().SetParent(nullptr);
    owner.KeepAcrossSceneLoads();
    Register();
}

void ConsoleWindow::Activated() {
    if (Core()) {
        Core()->SetUp();
    }
}

void ConsoleWindow::OnGui() {
    if (!_bShow || !Core()) {
        return;
    }
    // Computed on each draw, so a resized screen or a new pin mode takes effect at once.
    Core()->SetPosition(PlaceFor(Core()->PinMode()));
    platform::Gui::Area("Console", Core()->Position(), *_guiStyleConsoleWindow.background,
                        [this] { Core()->Draw(); });
}

void ConsoleWindow::Deactivated() {
    if (Core()) {
        Core()->Unregister();
    }
}

void ConsoleWindow::Removed() {
    // A rejected duplicate has no core and never registered the key, so there is nothing to undo.
    if (Core()) {
        Unregister();
    }
}

void ConsoleWindow::Describe(platform::TypeBuilder<ConsoleWindow>& type) {
    type.Field("_keycodeToggle", &ConsoleWindow::_keycodeToggle)
        .Field("_fAlpha", &ConsoleWindow::_fAlpha)
        .Property("Alpha", &ConsoleWindow::Alpha, &ConsoleWindow::SetAlpha)
        .Property("IsShown", &ConsoleWindow::IsShown)
        .Handler("Toggle", &ConsoleWindow::Toggle)
        .Handler("HandleKeyToggleConsole", &ConsoleWindow::HandleKeyToggleConsole);
}

}
