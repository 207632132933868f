#pragma once

#include "input_camera/input/InputEventArgs.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace orvanta {

enum class EUIRaycasterRegisterEvent {
    PointerDown = 1,
    PointerUp = 2,
    PointerDragStartPosition = 4,
    PointerDragCurrentPosition = 8,
    PointerHold = 16,
};
void EnableFlags(EUIRaycasterRegisterEvent);

enum class EUIRaycasterMode { AnyUI, RegsiteredRaycaster, RegisteredSceneObject };

/// Takes the chosen pointer events away from later handlers when they lie over UI.
class UIRaycasterInputPorcessorRegisterItem final : public platform::Object {
public:
    void Register();
    void Unregister();
    bool HitCheck(Vector2 position) const;

    static void Describe(platform::TypeBuilder<UIRaycasterInputPorcessorRegisterItem>& type);

private:
    void HandlePointerDown(platform::Object* sender, PointerDownEventArgs& args);
    void HandlePointerUp(platform::Object* sender, PointerUpEventArgs& args);
    void HandlePointerDragPositionStart(platform::Object* sender, PointerDragEventArgs& args);
    void HandlePointerDragPositionEnd(platform::Object* sender, PointerDragEventArgs& args);
    void HandlePointerHold(platform::Object* sender, PointerHoldEventArgs& args);
    void BlockOnHit(ConsumableEventArgs& args, Vector2 position);

    EUIRaycasterRegisterEvent _eventType{};
    EUIRaycasterMode _checkMode = EUIRaycasterMode::AnyUI;
    int _iOrder = -255;
};

/// Keeps its items registered from its first update until it is removed.
class UIRaycasterInputPorcessorRegister final : public platform::Component {
public:
    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<UIRaycasterInputPorcessorRegister>& type);

private:
    /// Missing unless scene data gives it; only a missing array removes the component, an empty
    /// one registers nothing.
    std::optional<std::vector<std::unique_ptr<UIRaycasterInputPorcessorRegisterItem>>> _items;
};

}
