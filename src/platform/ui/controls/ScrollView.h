#pragma once

#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/layout/UiComponent.h"

namespace orvanta::platform {

/// Moves Content, which is anchored to the top (or the left) of a parent that clips it, by drag and
/// wheel. Thumb shows in its own parent which part is seen, and is inactive while all of it is.
class ScrollView : public UiComponent,
                   public DragHandler,
                   public WheelHandler,
                   public LayoutElement,
                   public LayoutController {
public:
    RectTransform* Content() const { return _content; }

    /// 1 at the top and 0 at the bottom; horizontally, 0 at the left. It is not limited, and what
    /// is written holds, whatever the layout does, until the user scrolls.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    Event<float>& ValueChanged() { return _valueChanged; }

    void ScrollToStart() { SetNormalizedPosition(_horizontal ? 0 : 1); }
    /// Puts a rectangle inside the content as near the middle of the view as the ends allow.
    void CenterOn(const RectTransform& item);

    void OnDragPrepared(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    /// As much as shows all of the content.
    std::optional<float> PreferredSize(int axis) override;
    void Arranged() override { Show(); }

    void AfterUpdate() override;
    void Deactivated() override;

    static void Describe(TypeBuilder<ScrollView>& type);

private:
    int Axis() const { return _horizontal ? kAcross : kUpward; }
    float ViewLength() const;
    float Range() const;
    /// How far the content has moved from its start.
    float Distance() const;
    std::optional<float> PointerDistance(const PointerEvent& event) const;
    void MoveTo(float distance);
    void Coast(float seconds);
    void Show();

    Ref<RectTransform> _content;
    Ref<RectTransform> _thumb;
    bool _horizontal = false;
    bool _inertia = true;
    /// Whether the content can be pulled past its ends, to spring back.
    bool _elastic = true;
    float _wheelStep = 60;
    Event<float> _valueChanged;

    std::optional<float> _written;
    float _distance = 0;
    float _lastDistance = 0;
    float _velocity = 0;
    /// While dragging: the distance that belongs to a pointer at the view's origin.
    std::optional<float> _grip;
};

}
