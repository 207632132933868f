#pragma once

#include "core/lifecycle/SingletonComponent.h"
#include "input_camera/input/InputEventArgs.h"
#include "platform/ui/canvas/Canvas.h"
#include "ui/tooltip/UIToolTipDisplay.h"

#include <string>

namespace orvanta {

/// Shows a scene's tooltips, one at a time, on an overlay canvas of its own. Times are real
/// seconds.
class UIToolTipRenderer final : public SingletonComponentNullableNonPersistent<UIToolTipRenderer> {
public:
    /// A negative delay, and a duration that is not above 0, stand for the renderer's.
    struct ToolTipShowArguments {
        std::string Text;
        float Delay = -1;
        float Duration = -1;
    };

    void ShowToolTip(const ToolTipShowArguments& arguments);
    void ShowToolTip(const std::string& text) {
        ShowToolTip(ToolTipShowArguments{text, _showDelay, _showDuration});
    }
    void HideToolTip();

    platform::Canvas* Canvas() const { return _tooltipCanvas; }
    UIToolTipDisplay* Tooltip() const { return _tooltip; }
    float ShowDelay() const { return _showDelay; }
    void SetShowDelay(float seconds) { _showDelay = seconds; }
    float ShowDuration() const { return _showDuration; }
    void SetShowDuration(float seconds) { _showDuration = seconds; }
    Vector2 ToolTipPositionOffsetMouse() const { return _toolTipPositionOffsetMouse; }
    Vector2 ToolTipPositionOffsetTouch() const { return _toolTipPositionOffsetTouch; }
    /// Picks the offset; it follows every press.
    void SetInputMode(EPointerSource source);

    void Created() override;
    /// Ends the sequence: the display, which lies on a canvas of its own, is hidden.
    void Deactivated() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<UIToolTipRenderer>& type);

private:
    bool SpawnCanvas();
    /// Without a display that can be copied, warns and removes the renderer, and the canvas that
    /// it made for the display.
    bool RefuseTemplate(platform::SceneObject* madeCanvas);
    Routine UpdateToolTip(ToolTipShowArguments arguments);
    void HandlePointerDown(platform::Object* /*sender*/, PointerDownEventArgs& args) {
        SetInputMode(args.Source);
    }

    Ref<platform::Canvas> _tooltipCanvas;
    int _canvasSortingOrder = 500;
    bool _canvasMakePersistent = false;
    Ref<platform::SceneObject> _templateToolTipDisplay;
    float _showDelay = 0.5f;
    float _showDuration = 2;
    Vector2 _toolTipPositionOffsetMouse{12, -12};
    Vector2 _toolTipPositionOffsetTouch{30, -30};
    Ref<UIToolTipDisplay> _tooltip;
    RoutineHandle _routine;
    EPointerSource _inputMode = EPointerSource::PointerSourceMouse;
};

}
