/*
 * Compares where a press ended with where it began and raises the left or right event; only x
 * counts.
 */
#include "shell/chapter/PointerDragObserver.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void PointerDragObserver::OnPointerUp(const platform::PointerEvent& event) {
    const float distance = event.position.x - startPosition.x;
    // With a range of 150, a press at x 400 released at 550 raises the right event; 549 raises
    // nothing.
    if (distance >= _range) {
        _onMovedRight.Raise();
    } else if (distance <= -_range) {
        _onMovedLeft.Raise();
    }
}

void PointerDragObserver::Describe(platform::TypeBuilder<PointerDragObserver>& type) {
    type.Field("_range", &PointerDragObserver::_range)
        .Field("OnMovedLeft", &PointerDragObserver::_onMovedLeft)
        .Field("OnMovedRight", &PointerDragObserver::_onMovedRight);
}

}
