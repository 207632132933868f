/*
 * Turns the sizes that children ask for into places, one axis at a time. PreferredSize measures
 * the members, while Arrange needs the group's own size settled on that axis. Arrange works in
 * reading direction, left to right and top to bottom, and Put converts the result to the upward
 * coordinates of rectangles.
 */
#include "platform/ui/layout/LayoutGroups.h"

#include <algorithm>

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta::platform {
namespace {

float LeadingMargin(const RectTransform& child, int axis) {
    return axis == kAcross ? child.Margin().left : child.Margin().top;
}

}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (Transform* child : GetTransform().Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (rect && rect->Owner().Active() && !rect->Floating()) {
            members.push_back(rect);
        }
    }
    return members;
}

float LayoutGroup::InnerSize(int axis) const {
    return GetRectTransform().Size()[axis] - _padding.Total()[axis];
}

float LayoutGroup::Lead(int axis, float length) const {
    const float point = AlignmentPoint(_align)[axis];
    // Alignment points count from the bottom but reading starts at the top, hence the flip. With
    // 100 inside and a length of 40, Bottom leaves 60 and Top 0. Content that is too long gives a
    // negative lead unless it is aligned to the start.
    return (InnerSize(axis) - length) * (axis == kAcross ? point : 1 - point);
}

void LayoutGroup::Put(RectTransform& child, int axis, float start, float size) const {
    // With a height of 100 inside, start 10 and size 30 put the low edge at 60.
    const float fromLow = axis == kAcross ? start : InnerSize(axis) - start - size;
    child.Place(axis, _padding.Low()[axis] + fromLow, size);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("Padding", &LayoutGroup::_padding, &LayoutGroup::SetPadding)
        .Field("Spacing", &LayoutGroup::_spacing, &LayoutGroup::SetSpacing)
        .Field("Align", &LayoutGroup::_align, &LayoutGroup::SetAlign);
}

std::optional<float> LineLayout::PreferredSize(int axis) {
    float size = 0;
    float gap = 0;
    for (const RectTransform* child : Members()) {
        const float needed = child->PreferredSize(axis) + child->Margin().Total()[axis];
        // The gap is 0 before the first child, so spacing falls only between children.
        size = axis == _direction ? size + gap + needed : std::max(size, needed);
        gap = Spacing();
    }
    return size + Padding().Total()[axis];
}

void LineLayout::Arrange(int axis) {
    if (axis == _direction) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

void LineLayout::ArrangeAlong() {
    const int axis = _direction;
    const std::vector<RectTransform*> members = Members();
    const auto givesWay = [&](const RectTransform& child) {
        return axis == kAcross && !child.FixedSize(axis) && !child.Fits(axis);
    };
    std::vector<float> sizes;
    // Each child adds one spacing, so this cancels the extra one.
    float length = -Spacing();
    float shares = 0;
    float yielding = 0;
    for (const RectTransform* child : members) {
        // A growing child starts from its fixed or minimum size, so its content has no say in the
        // sharing.
        sizes.push_back(child->Grow() > 0 ? child->FixedSize(axis).value_or(child->Limited(axis, 0))
                                          : child->PreferredSize(axis));
        length += sizes.back() + child->Margin().Total()[axis] + Spacing();
        shares += child->Grow();
        yielding += givesWay(*child) ? sizes.back() : 0;
    }

    const float spare = InnerSize(axis) - length;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float before = sizes[i];
        if (spare > 0 && members[i]->Grow() > 0) {
            // A spare 90 with Grow 1 and 2 adds 30 and 60. What a limit cuts off is not dealt out
            // again but left to the alignment.
            sizes[i] = members[i]->Limited(axis, before + spare * members[i]->Grow() / shares);
        } else if (spare < 0 && yielding > 0 && givesWay(*members[i])) {
            // Spare is negative here: widths of 100 and 50 that are 30 short lose 20 and 10.
            sizes[i] = members[i]->Limited(axis, before + spare * before / yielding);
        }
        length += sizes[i] - before;
    }

    float pen = Lead(axis, length);
    for (std::size_t i = 0; i < members.size(); ++i) {
        Put(*members[i], axis, pen + LeadingMargin(*members[i], axis), sizes[i]);
        pen += sizes[i] + members[i]->Margin().Total()[axis] + Spacing();
    }
}

void LineLayout::ArrangeAcross(int axis) {
    for (RectTransform* child : Members()) {
        const float margins = child->Margin().Total()[axis];
        float size = child->Limited(axis, InnerSize(axis) - margins);
        if (child->Fits(axis)) {
            size = std::min(size, child->PreferredSize(axis));
        }
        // A fixed size comes last because it overrides the stretch, the fit and the limits.
        size = child->FixedSize(axis).value_or(size);
        Put(*child, axis, Lead(axis, size + margins) + LeadingMargin(*child, axis), size);
    }
}

int Grid::ColumnCount(int cells) const {
    if (_columns > 0) {
        return _columns;
    }
    // The last column needs no spacing, so one is added to the width: 320 with cells of 100 and
    // spacing 10 gives 330.5 / 110, thus 3 columns.
    const int fitting =
        FloorToInt((InnerSize(kAcross) + Spacing() + 0.5f) / (_cellSize.x + Spacing()));
    // At least 1 even for an empty grid, because callers divide by it.
    return std::max(1, std::min(fitting, cells));
}

float Grid::Length(int count, float cell) const {
    return std::max(0.0f, static_cast<float>(count) * (cell + Spacing()) - Spacing());
}

std::optional<float> Grid::PreferredSize(int axis) {
    const int cells = static_cast<int>(Members().size());
    const int columns = ColumnCount(cells);
    // Without set columns their number depends on the width being asked for, so the answer is one
    // row of all cells.
    const int across = _columns > 0 ? _columns : cells;
    const int count = axis == kAcross ? across : (cells + columns - 1) / columns;
    return Length(count, _cellSize[axis]) + Padding().Total()[axis];
}

void Grid::Arrange(int axis) {
    const std::vector<RectTransform*> members = Members();
    const int cells = static_cast<int>(members.size());
    const int columns = ColumnCount(cells);
    const int count = axis == kAcross ? columns : (cells + columns - 1) / columns;
    const bool shared = axis == kAcross && _columns > 0;
    // Three set columns in 320 with spacing 10 get 330 / 3 - 10 = 100 each.
    const float cell =
        shared ? (InnerSize(axis) + Spacing()) / columns - Spacing() : _cellSize[axis];
    for (int i = 0; i < cells; ++i) {
        const int index = axis == kAcross ? i % columns : i / columns;
        Put(*members[i], axis, Lead(axis, Length(count, cell)) + index * (cell + Spacing()), cell);
    }
}

void Grid::Describe(TypeBuilder<Grid>& type) {
    type.Base<LayoutGroup>()
        .Field("Columns", &Grid::_columns, &Grid::SetColumns)
        .Range(0, 10'000)
        .Field("CellSize", &Grid::_cellSize, &Grid::SetCellSize);
}

}
