#pragma once

#include "input_camera/input/InputEventArgs.h"
#include "ui/blocking/UIBlockList.h"

#include <optional>

namespace orvanta {

/// Tells for every press whether it hit one of some UI objects, without consuming it.
class UIGraphicsHitCheck final : public platform::Component {
public:
    Event<>& OnHit() { return _onHit; }
    Event<>& OnMiss() { return _onMiss; }

    void Register();
    void Unregister();

    void FirstUpdate() override;
    void Activated() override { Register(); }
    void Deactivated() override { Unregister(); }

    static void Describe(platform::TypeBuilder<UIGraphicsHitCheck>& type);

private:
    void HandlePointerDownEvent(platform::Object* sender, PointerDownEventArgs& args);

    int _iEventReceiveOrder = 0;
    EEventReceive _eventReceiveMode = EEventReceive::Always;
    UIBlockList::Objects _gos;
    /// Absent while the objects make no valid list; presses then raise nothing.
    std::optional<UIBlockList> _blockList;
    Event<> _onHit;
    Event<> _onMiss;
};

}
