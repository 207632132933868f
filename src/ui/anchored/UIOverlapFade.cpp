/*
 * Each frame, decides which labels may stay visible and fades the rest. Update collects the
 * labels, sorts them from most to least opaque and walks them once: a label whose button area
 * meets none of the areas already taken keeps its room and takes its own. The others move towards
 * transparent. The grid of taken areas is built anew each frame from all labels, before the first
 * is tested.
 */
#include "ui/anchored/UIOverlapFade.h"

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/anchored/UIAlphaCalculator.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace orvanta {
namespace {

// Lives for one frame. The calculator's alpha ranks the label, while the group's alpha is the one
// that gets faded.
struct Label {
    platform::CanvasGroup* group = nullptr;
    float alpha = 0;
    Rect area;
};

// Children without both a calculator and a button are left out before a canvas group is asked for,
// so they never gain one here.
std::vector<Label> ShownLabels(const platform::Transform& parent) {
    std::vector<Label> labels;
    for (const platform::Transform* child : parent.Children()) {
        platform::SceneObject& label = child->Owner();
        const auto* calculator = label.GetComponent<UIAlphaCalculator>();
        const auto* button = label.GetComponentInChildren<platform::Button>();
        if (calculator && button) {
            // Corners 0 and 2 lie opposite each other and so span the button's area.
            const auto corners = button->GetRectTransform().WorldCorners();
            labels.push_back({&label.GetOrAddComponent<platform::CanvasGroup>(),
                              calculator->Alpha(), Rect::FromMinMax(corners[0], corners[2])});
        }
    }
    return labels;
}

// The shared part runs from the larger minimum to the smaller maximum. Labels that only touch do
// not overlap: 0 to 10 and 10 to 20 give 10 < 10, which is false.
bool Overlap(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max())));
}

/// An area with no inside, or with a coordinate that is not a number, meets nothing.
bool HasInside(const Rect& area) {
    return glm::all(glm::lessThan(area.Min(), area.Max()));
}

/// The areas of the labels that keep their room, in a grid of cells about the size of a common
/// label, so that a label is tested only against those in the cells it covers and not against
/// all that stay. The cells number no more than the labels, however far apart these lie.
class TakenAreas {
public:
    explicit TakenAreas(const std::vector<Label>& labels) {
        std::vector<double> widths;
        std::vector<double> heights;
        // Starts inside out, so that the first finite coordinate replaces both bounds.
        Vector2 low(platform::kLargestFloat);
        Vector2 high(-platform::kLargestFloat);
        for (const Label& label : labels) {
            if (!HasInside(label.area)) {
                continue;
            }
            const Vector2 min = label.area.Min();
            const Vector2 max = label.area.Max();
            // Widened before subtracting, since the difference of two large floats can overflow a
            // float.
            widths.push_back(static_cast<double>(max.x) - min.x);
            heights.push_back(static_cast<double>(max.y) - min.y);
            for (const Vector2& corner : {min, max}) {
                for (int axis = 0; axis < 2; ++axis) {
                    // An endless edge would stretch the grid without limit, so only finite ones
                    // set its bounds.
                    if (std::isfinite(corner[axis])) {
                        low[axis] = std::min(low[axis], corner[axis]);
                        high[axis] = std::max(high[axis], corner[axis]);
                    }
                }
            }
        }
        // The grid then stays without cells. Meets and Take turn back at areas with no inside
        // before they would index it.
        if (widths.empty()) {
            return;
        }
        const double most = static_cast<double>(widths.size());
        double columns = CellsAlong(low.x, high.x, Median(widths));
        double rows = CellsAlong(low.y, high.y, Median(heights));
        // Shrinks both sides by the same factor to keep their proportions. With 10 labels, 20
        // columns by 8 rows make 160 cells, so shrink is 4 and 5 by 2 remain. Rounding up could
        // exceed the limit again, hence the cap on the rows.
        if (columns * rows > most) {
            const double shrink = std::sqrt(columns * rows / most);
            columns = std::clamp(std::ceil(columns / shrink), 1.0, most);
            rows = std::max(1.0, std::min(std::ceil(rows / shrink), std::floor(most / columns)));
        }
        _columns = static_cast<int>(columns);
        _rows = static_cast<int>(rows);
        _low = {low.x, low.y};
        for (int axis = 0; axis < 2; ++axis) {
            const double cells = axis == 0 ? columns : rows;
            const double length = static_cast<double>(high[axis]) - low[axis];
            // The length is 0 when an axis has a single finite coordinate, as for one label from 5
            // to infinity. A size of 1 then avoids dividing by zero in Span.
            _cell[axis] = length > 0 ? length / cells : 1;
        }
        _cells.resize(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows));
    }

    bool Meets(const Rect& area) const {
        if (!HasInside(area)) {
            return false;
        }
        const auto [first, last] = Span(area);
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                for (const std::size_t index : _cells[Cell(column, row)]) {
                    // An area that covers several cells may be tested more than once, which does
                    // not change the answer.
                    if (Overlap(_taken[index], area)) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    void Take(const Rect& area) {
        if (!HasInside(area)) {
            return;
        }
        const auto [first, last] = Span(area);
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                // The index that the area gets when it is appended after the loop.
                _cells[Cell(column, row)].push_back(_taken.size());
            }
        }
        _taken.push_back(area);
    }

private:
    // Needs at least one length and reorders the list. For an even count it takes the upper of the
    // middle two. Unlike a mean, it is hardly moved by a single huge label.
    static double Median(std::vector<double>& lengths) {
        const auto middle = lengths.begin() + static_cast<std::ptrdiff_t>(lengths.size() / 2);
        std::nth_element(lengths.begin(), middle, lengths.end());
        return *middle;
    }

    // Rounds up and gives at least one cell: a span of 950 with cells of 100 gives 10.
    static double CellsAlong(float low, float high, double cell) {
        const double cells = (static_cast<double>(high) - low) / cell;
        return std::isfinite(cells) ? std::max(1.0, std::ceil(cells)) : 1;
    }

    /// The first and last cell that one of the labels covers, when its area has an inside, so
    /// that the grid has cells. Parts beyond the grid, even endless ones, fall in its outermost
    /// cells, which keeps every two areas that meet in a cell they share.
    std::pair<glm::ivec2, glm::ivec2> Span(const Rect& area) const {
        const auto cell = [&](float coordinate, int axis) {
            // Clamped while still a double, because converting an infinite value to int is
            // undefined. With a low of 0 and ten cells of 100, 250 falls in cell 2, -30 in cell 0
            // and 5000 in cell 9.
            const double at = std::floor((coordinate - _low[axis]) / _cell[axis]);
            const double last = (axis == 0 ? _columns : _rows) - 1;
            return static_cast<int>(std::clamp(at, 0.0, last));
        };
        const Vector2 min = area.Min();
        const Vector2 max = area.Max();
        return {{cell(min.x, 0), cell(min.y, 1)}, {cell(max.x, 0), cell(max.y, 1)}};
    }

    // Row by row: with 5 columns, column 2 of row 1 is cell 7.
    std::size_t Cell(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) +
               static_cast<std::size_t>(column);
    }

    int _columns = 1;
    int _rows = 1;
    glm::dvec2 _low{0};
    glm::dvec2 _cell{1};
    std::vector<std::vector<std::size_t>> _cells;
    std::vector<Rect> _taken;
};

}

void UIOverlapFade::Update() {
    std::vector<Label> labels = ShownLabels(GetTransform());
    // Stable, so that equally opaque labels keep the order of the children and do not swap places
    // from frame to frame.
    std::ranges::stable_sort(labels, std::greater(), &Label::alpha);
    // The share of a full fade due this frame: 0.05 s of a 0.2 s fade is 0.25. A duration of 0 or
    // less switches at once.
    const float step = _seconds > 0 ? platform::Time::UnscaledDelta() / _seconds : 1;
    TakenAreas taken(labels);
    for (const Label& label : labels) {
        // A label that loses takes no area and so holds nobody back. If A meets B and B meets C,
        // but A and C are apart, A and C stay and only B fades.
        const bool hasRoom = !taken.Meets(label.area);
        if (hasRoom) {
            taken.Take(label.area);
        }
        label.group->SetAlpha(platform::MoveTowards(label.group->Alpha(), hasRoom ? 1 : 0, step));
        // Switches at once rather than with the fade, so a label that is still fading out no
        // longer catches the pointer.
        label.group->SetBlocksPointer(hasRoom);
    }
}

void UIOverlapFade::Describe(platform::TypeBuilder<UIOverlapFade>& type) {
    type.Field("_seconds", &UIOverlapFade::_seconds);
}

}
