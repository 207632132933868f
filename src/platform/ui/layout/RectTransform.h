#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/scene/Transform.h"
#include "platform/ui/layout/Alignment.h"
#include "platform/ui/layout/Insets.h"

namespace orvanta::platform {

/// An axis is an index into a Vector2.
inline constexpr int kAcross = 0;
inline constexpr int kUpward = 1;

enum class Fit { None = 0, Width = 1, Height = 2, Both = 3 };

/// A rectangle inside its parent's rectangle, with y up and the transform's origin at the pivot.
///
/// Its room is the parent, or the Area of it, less the Margin. On an axis without a size it fills
/// the room; with one, or with Fit, it sits at the Anchor. Offset then moves it, and so does
/// writing the position. Under a Row, Column or Grid the parent deals out the room instead.
class RectTransform final : public Transform {
public:
    ~RectTransform() override;

    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// Null when the parent is no rectangle.
    RectTransform* ParentRect() const;

    /// The size it has, whatever decided it.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
    /// The size that was asked for, if any.
    std::optional<float> FixedSize(int axis) const { return axis == kAcross ? _width : _height; }
    void SetWidth(std::optional<float> width) { Change(_width, width); }
    void SetHeight(std::optional<float> height) { Change(_height, height); }

    Alignment Anchor() const { return _anchor; }
    void SetAnchor(Alignment anchor) { Change(_anchor, anchor); }
    /// As a fraction of the rectangle; the anchor's point unless it is set.
    Vector2 Pivot() const { return _pivot.value_or(AlignmentPoint(_anchor)); }
    void SetPivot(std::optional<Vector2> pivot) { Change(_pivot, pivot); }
    /// In fractions of the parent.
    Rect Area() const { return _area; }
    void SetArea(Rect area) { Change(_area, area); }
    Insets Margin() const { return _margin; }
    void SetMargin(Insets margin) { Change(_margin, margin); }
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);

    /// Whether it takes the size that its content asks for.
    bool Fits(int axis) const { return (static_cast<int>(_fit) & (1 << axis)) != 0; }
    void SetFit(Fit fit) { Change(_fit, fit); }
    /// Its share of the length that a Row or Column has left over.
    float Grow() const { return _grow; }
    void SetGrow(float grow) { Change(_grow, grow); }
    /// A floating rectangle is passed over by its parent's Row, Column or Grid.
    bool Floating() const { return _floating; }
    void SetFloating(bool floating) { Change(_floating, floating); }
    /// Whether what is below it is cut off at its edges, for the eye and for the pointer.
    bool Clip() const { return _clip; }
    void SetClip(bool clip) { _clip = clip; }

    /// The fixed size, or else what the content asks for. A height holds for the present width.
    float PreferredSize(int axis) const;
    /// Applies MinSize and MaxSize, in which 0 means no limit.
    float Limited(int axis, float size) const;
    Vector2 RoomSize() const;

    /// For layout components: the stretch of the parent to take, from its low edge; and a size that
    /// stands in for the fixed one. Both last until the next layout.
    void Place(int axis, float start, float size);
    void Impose(int axis, float size);

    void MarkLayoutDirty();
    /// Lays out the whole tree that it belongs to, if anything in it has changed. Canvases do so
    /// once a frame; call it to read a size straight after a change.
    void UpdateLayout();

    void Created() override { Reflow(); }
    void Activated() override { MarkLayoutDirty(); }
    void Deactivated() override { MarkLayoutDirty(); }
    void ChildrenChanged() override { MarkLayoutDirty(); }

    static void Describe(TypeBuilder<RectTransform>& type);

protected:
    void Moved() override;
    void Reparented(Keep keep) override;

private:
    struct Slot {
        float start;
        float size;
    };

    template <class T>
    void Change(T& setting, const T& value) {
        if (setting != value) {
            setting = value;
            Reflow();
            MarkLayoutDirty();
        }
    }

    RectTransform& Root();
    Rect Room() const;
    void Reflow();
    void Arrange(int axis);

    Alignment _anchor = Alignment::Center;
    std::optional<Vector2> _pivot;
    std::optional<float> _width;
    std::optional<float> _height;
    Rect _area{0, 0, 1, 1};
    Insets _margin;
    Vector2 _offset;
    Vector2 _minSize;
    Vector2 _maxSize;
    Fit _fit = Fit::None;
    float _grow = 0;
    bool _floating = false;
    bool _clip = false;

    std::array<std::optional<Slot>, 2> _slot;
    std::array<std::optional<float>, 2> _imposed;
    Vector2 _size;
    Vector2 _appliedPivot;
    /// Where the pivot lies in the parent before the offset; absent until it has been placed in
    /// one.
    std::optional<Vector2> _home;
    bool _layoutDirty = true;
    /// The top rectangle that it hangs from, and the state of the hierarchy when it was found.
    RectTransform* _root = nullptr;
    std::uint64_t _rootHierarchy = 0;
    /// The preferred size along each axis, and the layout pass in which it was worked out.
    mutable std::array<std::uint64_t, 2> _preferredPass{};
    mutable std::array<float, 2> _preferred{};
};

/// A component whose content asks for a size. Of several on an object the largest answer counts.
class LayoutElement {
public:
    /// May depend on the sizes along the other axis, but not on those along this one: a layout
    /// pass along an axis asks each rectangle once.
    virtual std::optional<float> PreferredSize(int axis) = 0;

protected:
    ~LayoutElement() = default;
};

/// A component that takes part in layout, which goes down the tree for widths and then for heights.
class LayoutController {
public:
    /// Its own rectangle has its size on this axis, its children not yet.
    virtual void Arrange(int /*axis*/) {}
    /// Everything below it has its size.
    virtual void Arranged() {}
    virtual bool PlacesChildren() const { return false; }

protected:
    ~LayoutController() = default;
};

}
