#pragma once

#include <vector>

#include "platform/ui/layout/UiComponent.h"

namespace orvanta::platform {

/// Places the active children that do not float, from the top left, and asks for the size they
/// need.
class LayoutGroup : public UiComponent, public LayoutElement, public LayoutController {
public:
    Insets Padding() const { return _padding; }
    void SetPadding(Insets padding) { ChangeLayout(_padding, padding); }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { ChangeLayout(_spacing, spacing); }
    /// Where children go that leave room unused.
    Alignment Align() const { return _align; }
    void SetAlign(Alignment align) { ChangeLayout(_align, align); }

    bool PlacesChildren() const final { return true; }

    static void Describe(TypeBuilder<LayoutGroup>& type);

protected:
    explicit LayoutGroup(Alignment align) : _align(align) {}

    std::vector<RectTransform*> Members() const;
    float InnerSize(int axis) const;
    /// The room that alignment leaves before content of this length, in reading direction.
    float Lead(int axis, float length) const;
    /// `start` runs in reading direction from the padding's edge.
    void Put(RectTransform& child, int axis, float start, float size) const;

private:
    Insets _padding;
    float _spacing = 0;
    Alignment _align;
};

/// Children in a line. Along it each gets its preferred size, or by its Grow a share of the rest.
/// Across it each is stretched, unless it has a fixed size or Fit there.
class LineLayout : public LayoutGroup {
public:
    std::optional<float> PreferredSize(int axis) override;
    void Arrange(int axis) override;

protected:
    LineLayout(int direction, Alignment align) : LayoutGroup(align), _direction(direction) {}

private:
    void ArrangeAlong();
    void ArrangeAcross(int axis);

    int _direction;
};

/// When they do not fit, the children without a fixed width give way in proportion.
class Row final : public LineLayout {
public:
    Row() : LineLayout(kAcross, Alignment::Left) {}
};

class Column final : public LineLayout {
public:
    Column() : LineLayout(kUpward, Alignment::TopLeft) {}
};

/// Equal cells, row by row. With a number of Columns they share the width; without, as many cells
/// of CellSize as fit make a row.
class Grid final : public LayoutGroup {
public:
    Grid() : LayoutGroup(Alignment::TopLeft) {}

    void SetColumns(int columns) { ChangeLayout(_columns, columns); }
    void SetCellSize(Vector2 size) { ChangeLayout(_cellSize, size); }

    std::optional<float> PreferredSize(int axis) override;
    void Arrange(int axis) override;

    static void Describe(TypeBuilder<Grid>& type);

private:
    int ColumnCount(int cells) const;
    float Length(int count, float cell) const;

    int _columns = 0;
    Vector2 _cellSize{100};
};

}
