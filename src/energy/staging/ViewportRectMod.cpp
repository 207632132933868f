#include "energy/staging/ViewportRectMod.h"

#include "core/components/RoutineHelper.h"
#include "core/lifecycle/ScreenManager.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/window/Screen.h"

namespace orvanta {

void ViewportRectMod::FirstUpdate() {
    if (ScreenManager* screen = ScreenManager::Instance()) {
        screen->ResolutionChanged().Add(this, &ViewportRectMod::SetRectRequest);
    }
    _followsScreen = true;
    SetRectRequest();
}

void ViewportRectMod::Activated() {
    if (_followsScreen) {
        SetRectRequest();
    }
}

void ViewportRectMod::Removed() {
    if (ScreenManager* screen = ScreenManager::InstanceQuery()) {
        screen->ResolutionChanged().RemoveAll(this);
    }
}

void ViewportRectMod::SetRectRequest() {
    if (Owner().IsActiveInHierarchy()) {
        RoutineHelper::StartRoutine(_pending, this, SetRectNextFrame());
    }
}

Routine ViewportRectMod::SetRectNextFrame() {
    co_await NextFrame();
    SetRect();
}

void ViewportRectMod::SetRect() {
    if (!_camera || !_rectTransform) {
        return;
    }
    Rect viewport = _camera->Viewport();
    viewport.y = _rectTransform->Size().y * _rectTransform->WorldScale().y /
                 static_cast<float>(platform::Screen::Height());
    viewport.height = 1 - viewport.y;
    _camera->SetViewport(viewport);
}

void ViewportRectMod::Describe(platform::TypeBuilder<ViewportRectMod>& type) {
    type.Field("_camera", &ViewportRectMod::_camera)
        .Field("_rectTransform", &ViewportRectMod::_rectTransform)
        .Handler("SetRectRequest", &ViewportRectMod::SetRectRequest)
        .Handler("SetRect", &ViewportRectMod::SetRect);
}

}
