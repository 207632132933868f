/*
 * Asks the tooltip renderer to show a text while the pointer is over the object, and to hide it
 * afterwards. Requests come from pointer events, from handlers wired in a scene, or from Update,
 * which watches the object's collider. They pass through OnTooltipShow and OnTooltipHide, which
 * also note whether a request of this object may still be on display, so that Deactivated knows if
 * there is something to take down.
 */
#include "ui/tooltip/UIToolTip.h"

#include "content_framework/localisation/LocalisationLanguage.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/services/Strings.h"
#include "ui/tooltip/UIToolTipRenderer.h"

namespace orvanta {

UIToolTipRenderer* UIToolTip::Renderer() {
    // Kept once found; while there is none, each call looks again.
    if (!_renderer) {
        _renderer = UIToolTipRenderer::Instance();
    }
    return _renderer;
}

void UIToolTip::OnTooltipShow() {
    if (Renderer()) {
        // The renderer ignores an empty text, so such a request leaves nothing to hide later.
        _shown = !_sText.empty();
        _renderer->ShowToolTip(
            UIToolTipRenderer::ToolTipShowArguments{_sText, _fDelay, _fDuration});
    }
}

void UIToolTip::OnTooltipHide() {
    _shown = false;
    if (Renderer()) {
        _renderer->HideToolTip();
    }
}

void UIToolTip::Deactivated() {
    _mouseOverCollider = false;
    // Another element may have asked for its own text since.
    const UIToolTipDisplay* display = _renderer ? _renderer->Tooltip() : nullptr;
    // The exchange stands first so that the flag is cleared even when there is no display to ask.
    if (std::exchange(_shown, false) && display && display->Text() == _sText) {
        _renderer->HideToolTip();
    }
}

void UIToolTip::FirstUpdate() {
    _sText = platform::Strings::Replace(_sText, "\\n", "\n");
    LanguageFollower::FirstUpdate();
}

void UIToolTip::Update() {
    const bool over = IsMouseOverCollider();
    // Only a change counts: a mouse that rests on the collider for 100 frames asks once, instead
    // of starting the renderer's delay anew in each frame.
    if (std::exchange(_mouseOverCollider, over) == over) {
        return;
    }
    if (over) {
        OnTooltipShow();
    } else {
        OnTooltipHide();
    }
}

namespace {

/// What the pointer is over, found once a frame for every tooltip: a cast for each tooltip would
/// make each frame grow with the square of the colliders that have one.
struct PointerHit {
    int frame = -1;
    // Null equals no camera that is passed in, so the first call casts whatever the frame.
    const platform::Camera* camera = nullptr;
    Vector2 pointer;
    Ref<platform::SceneObject> over;
};

const platform::SceneObject* ObjectUnderPointer(const platform::Camera& camera) {
    static PointerHit last;
    const int frame = platform::Time::FrameCount();
    const Vector2 pointer = platform::Input::MousePosition();
    // Camera and pointer are compared too, since a second query in the same frame may come with
    // another of either.
    if (last.frame != frame || last.camera != &camera || last.pointer != pointer) {
        const auto hit = platform::Physics::Raycast(camera.ScreenPointToRay(pointer));
        last = {frame, &camera, pointer, hit ? &hit->collider->Owner() : nullptr};
    }
    return last.over.Get();
}

}

bool UIToolTip::IsMouseOverCollider() const {
    // An object without a collider is treated as if there were no camera, so it causes no cast.
    const platform::Camera* camera =
        Owner().GetComponent<platform::Collider>() ? platform::Camera::Main() : nullptr;
    return camera && ObjectUnderPointer(*camera) == &Owner();
}

void UIToolTip::Show(const LocalisationLanguage& language) {
    if (const OptionalText text = language.GetText(_sTextID)) {
        _sText = *text;
    } else {
        // The previous text stays in place when the language has no entry.
        Log::Warning(
            "[UIToolTip.HandleLanguageChanged] Can't find entry for {} in langeuage {} for object "
            "{}",
            _sTextID, language.ID(), Owner().Name());
    }
}

void UIToolTip::Describe(platform::TypeBuilder<UIToolTip>& type) {
    type.Field("_sText", &UIToolTip::_sText)
        .Field("_sTextID", &UIToolTip::_sTextID)
        .Field("_fDelay", &UIToolTip::_fDelay)
        .Field("_fDuration", &UIToolTip::_fDuration)
        .Handler("OnTooltipShow", &UIToolTip::OnTooltipShow)
        .Handler("OnTooltipHide", &UIToolTip::OnTooltipHide);
}

}
