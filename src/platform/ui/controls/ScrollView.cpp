/*
 * Turns drags, wheel steps and written positions into an offset for the content, and raises an
 * event when the normalized position changes. The position has two forms: _written, a fraction
 * that holds through layout changes, and _distance, a length from the start that is used while
 * _written is empty. SetNormalizedPosition fills the first; MoveTo clears it and sets the second,
 * and both end in Show. AfterUpdate measures speed while a drag holds the grip, and coasts or
 * springs back afterwards.
 */
#include "platform/ui/controls/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Scalar.h"
#include "platform/math/SmoothDamp.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/canvas/Canvas.h"

namespace orvanta::platform {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.06f;
constexpr float kRestingSpeed = 4;
constexpr float kSpringSeconds = 0.08f;
constexpr float kVelocityResponse = 20;
constexpr float kOverscrollGive = 0.35f;
constexpr float kNegligible = 0.25f;
constexpr float kShortestThumb = 0.08f;

}

float ScrollView::ViewLength() const {
    return _content && _content->ParentRect() ? _content->ParentRect()->Size()[Axis()] : 0;
}

float ScrollView::Range() const {
    const float range = _content ? _content->Size()[Axis()] - ViewLength() : 0;
    // An excess of up to a quarter unit counts as fitting, so content of 300.2 in a view of 300
    // does not scroll.
    return range > kNegligible ? range : 0;
}

float ScrollView::Distance() const {
    // Vertical positions run from the bottom, distances from the top: a written 0.75 over a range
    // of 400 is a distance of 100.
    return _written ? (_horizontal ? *_written : 1 - *_written) * Range() : _distance;
}

float ScrollView::NormalizedPosition() const {
    const float travelled = Range() > 0 ? _distance / Range() : 0;
    return _written.value_or(_horizontal ? travelled : 1 - travelled);
}

void ScrollView::SetNormalizedPosition(float position) {
    if (!std::isfinite(position)) {
        return;
    }
    const float before = NormalizedPosition();
    _written = position;
    _velocity = 0;
    Show();
    // Writing the position that already shows raises nothing, yet still pins it against later
    // layout changes.
    if (position != before) {
        _valueChanged.Raise(position);
    }
}

void ScrollView::CenterOn(const RectTransform& item) {
    if (!_content) {
        return;
    }
    // Sizes and positions are read below, so the layout has to be current first.
    _content->UpdateLayout();
    const Vector2 middle =
        _content->InverseTransformPoint(item.TransformPoint({item.LocalRect().Center(), 0}));
    const Rect content = _content->LocalRect();
    const float fromStart = _horizontal ? middle.x - content.x : content.Max().y - middle.y;
    // In a view of 300, an item centred 500 from the start gives 350; one centred at 100 gives
    // -50, limited to 0.
    MoveTo(Clamp(fromStart - ViewLength() / 2, 0.0f, Range()));
}

void ScrollView::MoveTo(float distance) {
    // Read before _written is cleared, as it may be the position that shows now.
    const float before = NormalizedPosition();
    _written.reset();
    _distance = distance;
    Show();
    if (NormalizedPosition() != before) {
        _valueChanged.Raise(NormalizedPosition());
    }
}

void ScrollView::Show() {
    if (!_content) {
        return;
    }
    _content->SetOffset(_horizontal ? Vector2(-Distance(), 0) : Vector2(0, Distance()));
    if (!_thumb) {
        return;
    }
    _thumb->Owner().SetActive(Range() > 0);
    if (Range() > 0) {
        // A view of 300 with a range of 900 gives a thumb of 300 / 1200, a quarter of its parent.
        // The lower bound keeps it visible for very long content.
        const float share = std::max(kShortestThumb, ViewLength() / (ViewLength() + Range()));
        // Clamped because an overscrolled position lies outside 0 to 1 and would push the thumb
        // out of its parent.
        const float start = Clamp01(NormalizedPosition()) * (1 - share);
        _thumb->SetArea(_horizontal ? Rect{start, 0, share, 1} : Rect{0, start, 1, share});
    }
}

std::optional<float> ScrollView::PointerDistance(const PointerEvent& event) const {
    const Canvas* canvas = GetCanvas();
    const auto point =
        canvas ? canvas->ScreenToLocal(GetRectTransform(), event.position) : std::nullopt;
    return point ? std::optional(_horizontal ? -point->x : point->y) : std::nullopt;
}

void ScrollView::OnDragPrepared(const PointerEvent&) {
    _velocity = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // OnDrag follows with the same event, so gripping where the pointer was before this frame's
    // movement lets that movement count.
    PointerEvent before = event;
    before.position -= event.delta;
    const std::optional<float> pointer = PointerDistance(before);
    if (pointer && event.IsPrimary() && Range() > 0) {
        _grip = Distance() - *pointer;
        // Without this, the first speed measured would include the jump from wherever the previous
        // drag ended.
        _lastDistance = Distance();
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<float> pointer = PointerDistance(event);
    if (!_grip || !pointer || !event.IsPrimary()) {
        return;
    }
    const float pulled = *_grip + *pointer;
    const float inside = Clamp(pulled, 0.0f, Range());
    // Past an end the content follows at a reduced rate: pulled to -100, it shows at -35.
    MoveTo(inside + (_elastic ? (pulled - inside) * kOverscrollGive : 0));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (event.IsPrimary()) {
        _grip.reset();
    }
}

void ScrollView::OnWheel(const PointerEvent& event) {
    const float steps = event.wheelSteps.y - (_horizontal ? event.wheelSteps.x : 0);
    if (_wheelStep != 0) {
        _velocity = 0;
        MoveTo(Clamp(Distance() - steps * _wheelStep, 0.0f, Range()));
    }
}

void ScrollView::AfterUpdate() {
    const float seconds = Time::UnscaledDelta();
    // A written position must not drift, so coasting waits until the user scrolls. The second test
    // also prevents a division by zero.
    if (_written || !(seconds > 0)) {
        return;
    }
    if (!_grip) {
        Coast(seconds);
    } else if (_inertia) {
        // This runs on frames without movement too, so holding the pointer still before letting go
        // brings the speed down.
        const float speed = (_distance - std::exchange(_lastDistance, _distance)) / seconds;
        _velocity = Lerp(_velocity, speed, seconds * kVelocityResponse);
    }
}

void ScrollView::Coast(float seconds) {
    const float inside = Clamp(_distance, 0.0f, Range());
    // Outside the range, elastic content springs back; a negligible excess, or any excess when not
    // elastic, is snapped to the end.
    if (_elastic && std::abs(_distance - inside) > kNegligible) {
        MoveTo(SmoothDamp(_distance, inside, _velocity, kSpringSeconds, kInfinity, seconds));
    } else if (_distance != inside) {
        _velocity = 0;
        MoveTo(inside);
    } else if (std::abs(_velocity) > kRestingSpeed) {
        // The power makes the decay independent of the frame rate: two half seconds leave the same
        // 6% as one whole second.
        _velocity *= std::pow(kSpeedLeftAfterASecond, seconds);
        const float next = _distance + _velocity * seconds;
        MoveTo(_elastic ? next : Clamp(next, 0.0f, Range()));
    }
}

void ScrollView::Deactivated() {
    UiComponent::Deactivated();
    // An inactive component is sent no OnEndDrag, so a grip kept here would outlast its drag.
    _grip.reset();
    _velocity = 0;
}

std::optional<float> ScrollView::PreferredSize(int axis) {
    const bool scrolls = axis == (_horizontal ? kAcross : kUpward);
    return _content && scrolls ? std::optional(_content->PreferredSize(axis)) : std::nullopt;
}

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Field("Content", &ScrollView::_content)
        .Field("Thumb", &ScrollView::_thumb)
        .Field("Horizontal", &ScrollView::_horizontal)
        .Field("Inertia", &ScrollView::_inertia)
        .Field("Elastic", &ScrollView::_elastic)
        .Field("WheelStep", &ScrollView::_wheelStep)
        .Field("ValueChanged", &ScrollView::_valueChanged)
        .Property("NormalizedPosition", &ScrollView::NormalizedPosition,
                  &ScrollView::SetNormalizedPosition)
        .Handler("ScrollToStart", &ScrollView::ScrollToStart);
}

}
