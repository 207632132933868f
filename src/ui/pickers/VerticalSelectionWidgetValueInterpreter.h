#pragma once

#include "input_camera/input/InputEventArgs.h"
#include "platform/ui/controls/ScrollView.h"
#include "ui/pickers/VerticalSelectionWidget.h"

#include <optional>

namespace orvanta {

/// Glides a scroll view to a widget's selected row, and selects the row nearest to where the user
/// lets go of the view.
class VerticalSelectionWidgetValueInterpreter final : public platform::Component {
public:
    int CurrentIndex() const { return _currentIndex.value_or(std::numeric_limits<int>::max()); }
    void SetCurrentIndex(int index);
    int ObjectCount() const;
    float ScrollValue() const;
    void SetScrollValue(float position);

    /// Starts the glide to the current index; while inactive it jumps there.
    void SetScrollbarValue();
    /// A normalised position as a fractional index.
    float GetScrollbarValue(float position) const;
    void SetWidgetSelectedID(int index);

    void FirstUpdate() override;
    void Activated() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<VerticalSelectionWidgetValueInterpreter>& type);

private:
    void HandleGUIUpdateRequested(VerticalSelectionWidget* widget, int selectedID);
    void HandlePointerDown(platform::Object* sender, PointerDownEventArgs& args);
    void HandlePointerUp(platform::Object* sender, PointerUpEventArgs& args);

    Ref<VerticalSelectionWidget> _verticalSelectionWidget;
    Ref<platform::ScrollView> _scrollRect;
    float _centerTime = 0.3f;
    std::optional<int> _currentIndex;
    RoutineHandle _currentRoutine;
    EPointerID _pointerDown = EPointerID::PointerIDNone;
};

}
