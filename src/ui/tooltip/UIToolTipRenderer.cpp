/*
 * Holds the tooltip box and times its appearance. Created makes a canvas if none is assigned, puts
 * a copy of the template's display on it and registers for pointer presses. ShowToolTip starts a
 * routine that sets the text, waits for the delay, shows the box, waits for the duration and hides
 * it again; HideToolTip can end this at any point. Without a box, showing and hiding have no
 * visible effect.
 */
#include "ui/tooltip/UIToolTipRenderer.h"

#include "core/components/ComponentHelper.h"
#include "core/components/RoutineHelper.h"
#include "input_camera/input/InputProcessor.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/canvas/CanvasScaler.h"

namespace orvanta {

namespace {

const Vector2 kReferenceResolution{1920, 1080};
constexpr float kMatchHeight = 1;

}

void UIToolTipRenderer::Created() {
    // The order matters: an instance that fails the singleton test must not make a canvas or a
    // box.
    if (!SingletonComponentHelper::IsValidSingleton(Instance(), this) || !SpawnCanvas()) {
        return;
    }
    if (InputProcessor* input = InputProcessor::Instance()) {
        input->RegisterPointerDown({this, &UIToolTipRenderer::HandlePointerDown});
    }
    // The box starts hidden, whatever state its template was in.
    HideToolTip();
}

void UIToolTipRenderer::Deactivated() {
    HideToolTip();
}

void UIToolTipRenderer::Removed() {
    HideToolTip();
    if (InputProcessor* input = InputProcessor::InstanceQuery()) {
        input->UnregisterPointerDown({this, &UIToolTipRenderer::HandlePointerDown});
    }
    // The box was made under this canvas. A canvas assigned through the field is destroyed just
    // like one that SpawnCanvas made.
    platform::Destroy(_tooltipCanvas);
}

bool UIToolTipRenderer::SpawnCanvas() {
    const auto* pattern = _templateToolTipDisplay
                              ? _templateToolTipDisplay->GetComponent<UIToolTipDisplay>()
                              : nullptr;
    if (!pattern) {
        return RefuseTemplate(nullptr);
    }
    // Stays null if a canvas was assigned beforehand, so that RefuseTemplate destroys only one
    // made in this call.
    platform::SceneObject* made = nullptr;
    if (!_tooltipCanvas) {
        made = &platform::SceneObject::Create<platform::RectTransform>("CanvasToolTip");
        auto& scaler = made->AddComponent<platform::CanvasScaler>();
        scaler.SetReferenceResolution(kReferenceResolution);
        scaler.SetMatch(kMatchHeight);
        _tooltipCanvas = &made->AddComponent<platform::Canvas>();
        _tooltipCanvas->SetSortOrder(_canvasSortingOrder);
        if (_canvasMakePersistent) {
            made->KeepAcrossSceneLoads();
        }
    }
    _tooltip = platform::Instantiate(*pattern, &_tooltipCanvas->GetTransform());
    if (!_tooltip) {
        return RefuseTemplate(made);
    }
    // Holds until SetInputMode sees a change of source.
    _tooltip->SetOffset(_toolTipPositionOffsetMouse);
    return true;
}

bool UIToolTipRenderer::RefuseTemplate(platform::SceneObject* madeCanvas) {
    Log::Warning("[UIToolTipRenderer.SpawnCanvas]: No tooltip display template set");
    if (madeCanvas) {
        // Forgotten first, so that Removed has no canvas left to destroy a second time.
        _tooltipCanvas = nullptr;
        platform::Destroy(madeCanvas);
    }
    ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this);
    return false;
}

void UIToolTipRenderer::ShowToolTip(const ToolTipShowArguments& arguments) {
    // An empty text is ignored; it does not hide a tooltip that is already showing.
    if (_tooltip && !arguments.Text.empty()) {
        RoutineHelper::StartRoutine(_routine, this, UpdateToolTip(arguments), true);
    }
}

void UIToolTipRenderer::HideToolTip() {
    if (_tooltip) {
        _tooltip->SetVisible(false);
    }
    // Without this, a tooltip that is hidden during its delay would still appear when the delay
    // ran out.
    _routine.Stop();
}

// Takes the arguments by value, because the caller's own may be gone when the routine resumes
// after a wait.
Routine UIToolTipRenderer::UpdateToolTip(ToolTipShowArguments arguments) {
    _tooltip->SetText(arguments.Text);
    _tooltip->SetVisible(false);
    // A delay of 0 counts as given; a negative one, such as the -1 that UIToolTip starts with,
    // selects the renderer's own.
    co_await RealSeconds(arguments.Delay >= 0 ? arguments.Delay : _showDelay);
    // The box may have gone during the wait.
    if (_tooltip) {
        _tooltip->SetVisible(true);
    }
    // Here 0 selects the renderer's own value as well, unlike for the delay: a request with 0 for
    // both waits 0 seconds and then stays for _showDuration.
    co_await RealSeconds(arguments.Duration > 0 ? arguments.Duration : _showDuration);
    HideToolTip();
}

void UIToolTipRenderer::SetInputMode(EPointerSource source) {
    // The source is stored even without a box; the offset is touched only when the source differs.
    if (std::exchange(_inputMode, source) != source && _tooltip) {
        _tooltip->SetOffset(source == EPointerSource::PointerSourceTouch
                                ? _toolTipPositionOffsetTouch
                                : _toolTipPositionOffsetMouse);
    }
}

void UIToolTipRenderer::Describe(platform::TypeBuilder<UIToolTipRenderer>& type) {
    using Self = UIToolTipRenderer;
    type.Field("_tooltipCanvas", &Self::_tooltipCanvas)
        .Field("_canvasSortingOrder", &Self::_canvasSortingOrder)
        .Field("_canvasMakePersistent", &Self::_canvasMakePersistent)
        .Field("_templateToolTipDisplay", &Self::_templateToolTipDisplay)
        .Field("_showDelay", &Self::_showDelay)
        .Field("_showDuration", &Self::_showDuration)
        .Field("_toolTipPositionOffsetMouse", &Self::_toolTipPositionOffsetMouse)
        .Field("_toolTipPositionOffsetTouch", &Self::_toolTipPositionOffsetTouch)
        .Property("ShowDelay", &Self::ShowDelay, &Self::SetShowDelay)
        .Property("ShowDuration", &Self::ShowDuration, &Self::SetShowDuration)
        .Handler("InputMode", &Self::SetInputMode)
        .Handler("ShowToolTip", Overload<const std::string&>(&Self::ShowToolTip))
        .Handler("HideToolTip", &Self::HideToolTip);
}

}
