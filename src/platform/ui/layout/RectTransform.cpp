#include "platform/ui/layout/RectTransform.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta::platform {
namespace {

// A width may depend on a height, which is known only after a round.
constexpr int kLayoutRounds = 3;

// A pass of the layout along one axis gives sizes, places and positions along that axis only, and
// a preferred size along an axis depends on settings, on content and on the sizes along the other
// axis (a text's height on its width), never on those along its own. So within a pass each
// rectangle's preferred size along the pass's axis is worked out once and remembered: a group asks
// every level below it, and without this a deep chain would cost the square of its depth. Whatever
// else bears on the layout marks it dirty, and that forgets what the pass has remembered.
struct Pass {
    int axis;
    std::uint64_t id;
};

thread_local std::optional<Pass> tPass;
thread_local std::uint64_t tPasses = 0;

// The pass along an axis of one tree. A pass started within it, by a component that lays out a
// tree of its own, leaves nothing that the outer pass remembered standing.
class PassScope {
public:
    explicit PassScope(int axis) : _outer(tPass) { tPass = Pass{axis, ++tPasses}; }
    ~PassScope() {
        tPass = _outer;
        if (tPass) {
            tPass->id = ++tPasses;
        }
    }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

private:
    std::optional<Pass> _outer;
};

// Counts the changes to which rectangle hangs from which: a move to another parent and a destroyed
// rectangle. The top that a rectangle hangs from, once found, holds until the next.
std::atomic<std::uint64_t> gHierarchy{1};

void HierarchyChanged() {
    gHierarchy.fetch_add(1, std::memory_order_relaxed);
}

void ForgetPreferredSizes() {
    if (tPass) {
        tPass->id = ++tPasses;
    }
}

template <class T>
std::vector<T*> EnabledOn(const SceneObject& object) {
    std::vector<Component*> components = object.Components();
    std::erase_if(components, [](const Component* component) { return !component->Enabled(); });
    return SceneObject::Matching<T>(components);
}

}

Rect RectTransform::LocalRect() const {
    const Vector2 min = -Pivot() * _size;
    return {min.x, min.y, _size.x, _size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = LocalRect().Min();
    const Vector2 max = LocalRect().Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

RectTransform* RectTransform::ParentRect() const {
    return dynamic_cast<RectTransform*>(Parent());
}

RectTransform::~RectTransform() {
    HierarchyChanged();
}

RectTransform& RectTransform::Root() {
    // Each rectangle on the way up learns the top, so that a layout, which asks at every level,
    // walks each level once.
    const std::uint64_t now = gHierarchy.load(std::memory_order_relaxed);
    RectTransform* known = this;
    while (known->_rootHierarchy != now) {
        RectTransform* parent = known->ParentRect();
        if (!parent) {
            known->_root = known;
            known->_rootHierarchy = now;
            break;
        }
        known = parent;
    }
    RectTransform* root = known->_root;
    for (RectTransform* rect = this; rect->_rootHierarchy != now; rect = rect->ParentRect()) {
        rect->_root = root;
        rect->_rootHierarchy = now;
    }
    return *root;
}

void RectTransform::SetSize(Vector2 size) {
    if (_width == size.x && _height == size.y) {
        return;
    }
    _width = size.x;
    _height = size.y;
    // A file that gives a size is still being read, and the parent may not be whole yet.
    if (IsCreated() || _home) {
        Reflow();
    }
    MarkLayoutDirty();
}

void RectTransform::SetOffset(Vector2 offset) {
    _offset = offset;
    Reflow();
}

float RectTransform::PreferredSize(int axis) const {
    if (const std::optional<float> fixed = FixedSize(axis)) {
        return *fixed;
    }
    const std::optional<std::uint64_t> pass =
        tPass && tPass->axis == axis ? std::optional(tPass->id) : std::nullopt;
    if (pass && _preferredPass[axis] == *pass) {
        return _preferred[axis];
    }
    // The largest answer counts, so that the order of the components does not matter.
    float size = 0;
    for (LayoutElement* element : EnabledOn<LayoutElement>(Owner())) {
        size = std::max(size, element->PreferredSize(axis).value_or(size));
    }
    size = Limited(axis, size);
    // Unless an element changed the layout while it answered, which forgets the pass's answers.
    if (pass && tPass && tPass->id == *pass) {
        _preferredPass[axis] = *pass;
        _preferred[axis] = size;
    }
    return size;
}

float RectTransform::Limited(int axis, float size) const {
    return std::max(_minSize[axis], _maxSize[axis] > 0 ? std::min(size, _maxSize[axis]) : size);
}

Rect RectTransform::Room() const {
    const RectTransform* parent = ParentRect();
    const Rect outer = parent ? parent->LocalRect() : Rect{};
    return Rect::FromMinMax(outer.Min() + outer.Size() * _area.Min() + _margin.Low(),
                            outer.Min() + outer.Size() * _area.Max() - _margin.High());
}

Vector2 RectTransform::RoomSize() const {
    return glm::max(Room().Size(), 0.0f);
}

void RectTransform::Place(int axis, float start, float size) {
    _slot[axis] = Slot{start, size};
    Reflow();
}

void RectTransform::Impose(int axis, float size) {
    _imposed[axis] = size;
    Reflow();
}

void RectTransform::Reflow() {
    const RectTransform* parent = ParentRect();
    const Rect room = Room();
    const Vector2 pivot = Pivot();
    Vector2 size;
    Vector2 home;
    for (const int axis : {kAcross, kUpward}) {
        const std::optional<float> asked = _imposed[axis] ? _imposed[axis] : FixedSize(axis);
        if (_slot[axis] && parent) {
            size[axis] = _slot[axis]->size;
            home[axis] =
                parent->LocalRect().Min()[axis] + _slot[axis]->start + pivot[axis] * size[axis];
        } else {
            size[axis] = asked.value_or(Limited(axis, room.Size()[axis]));
            const float along = asked ? AlignmentPoint(_anchor)[axis] : pivot[axis];
            home[axis] = room.Min()[axis] + along * room.Size()[axis];
        }
    }
    _home = parent ? std::optional(home) : std::nullopt;
    if (parent && Vector2(LocalPosition()) != home + _offset) {
        StoreLocalPosition({home + _offset, LocalPosition().z});
    }
    if (size == _size && pivot == _appliedPivot) {
        return;
    }
    _size = size;
    _appliedPivot = pivot;
    // Sizes are what a pass makes; none bears on a preferred size along the pass's own axis, so
    // what the pass has remembered stands.
    Root()._layoutDirty = true;
    for (Transform* child : Children()) {
        if (auto* rect = dynamic_cast<RectTransform*>(child)) {
            rect->Reflow();
        }
    }
}

void RectTransform::MarkLayoutDirty() {
    Root()._layoutDirty = true;
    ForgetPreferredSizes();
}

void RectTransform::UpdateLayout() {
    RectTransform& root = Root();
    for (int round = 0; round < kLayoutRounds && root._layoutDirty; ++round) {
        root._layoutDirty = false;
        for (const int axis : {kAcross, kUpward}) {
            const PassScope pass(axis);
            root.Arrange(axis);
        }
    }
    root._layoutDirty = false;
}

void RectTransform::Arrange(int axis) {
    const std::vector<LayoutController*> controllers = EnabledOn<LayoutController>(Owner());
    if (Fits(axis)) {
        _imposed[axis] = PreferredSize(axis);
    } else {
        _imposed[axis].reset();
    }
    // A group needs its own size first; any other controller may be what decides that size.
    const bool placesChildren = std::ranges::any_of(controllers, &LayoutController::PlacesChildren);
    if (placesChildren) {
        Reflow();
    }
    for (LayoutController* controller : controllers) {
        controller->Arrange(axis);
    }
    Reflow();
    for (Transform* child : Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !rect->Owner().Active()) {
            continue;
        }
        if (!placesChildren || rect->_floating) {
            rect->_slot[axis].reset();
        }
        rect->Arrange(axis);
    }
    if (axis == kUpward) {
        std::ranges::for_each(controllers, &LayoutController::Arranged);
    }
}

void RectTransform::Moved() {
    if (_home) {
        _offset = Vector2(LocalPosition()) - *_home;
    }
}

void RectTransform::Reparented(Keep keep) {
    HierarchyChanged();
    _slot = {};
    _home.reset();
    if (!IsCreated()) {
        return;
    }
    const Vector3 position = LocalPosition();
    Reflow();
    if (keep == Keep::WorldPlacement) {
        SetLocalPosition(position);
    }
    MarkLayoutDirty();
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Base<Transform>()
        .Field("Anchor", &RectTransform::_anchor, &RectTransform::SetAnchor)
        .Field("Pivot", &RectTransform::_pivot, &RectTransform::SetPivot)
        .Field("Width", &RectTransform::_width, &RectTransform::SetWidth)
        .Field("Height", &RectTransform::_height, &RectTransform::SetHeight)
        .Field("Area", &RectTransform::_area, &RectTransform::SetArea)
        .Field("Margin", &RectTransform::_margin, &RectTransform::SetMargin)
        .Field("Offset", &RectTransform::_offset, &RectTransform::SetOffset)
        .Field("MinSize", &RectTransform::_minSize)
        .Field("MaxSize", &RectTransform::_maxSize)
        .Field("Fit", &RectTransform::_fit, &RectTransform::SetFit)
        .Field("Grow", &RectTransform::_grow, &RectTransform::SetGrow)
        .Field("Floating", &RectTransform::_floating, &RectTransform::SetFloating)
        .Field("Clip", &RectTransform::_clip)
        .Property(
            "Size",
            [](RectTransform& rect) {
                return Vector2(rect._width.value_or(rect._size.x),
                               rect._height.value_or(rect._size.y));
            },
            &RectTransform::SetSize);
}

}
