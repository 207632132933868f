#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class Camera;
class RectTransform;
}

/// Makes a camera's view start above a bar at the bottom of the screen.
class ViewportRectMod final : public platform::Component {
public:
    /// For the next frame, when the bar has been laid out. It replaces a pending request.
    void SetRectRequest();
    void SetRect();

    /// From here on it also follows changes of the screen's size.
    void FirstUpdate() override;
    /// The screen may have changed while the object was off, and a request was dropped with it.
    void Activated() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<ViewportRectMod>& type);

private:
    Routine SetRectNextFrame();

    Ref<platform::Camera> _camera;
    Ref<platform::RectTransform> _rectTransform;
    RoutineHandle _pending;
    bool _followsScreen = false;
};

}
