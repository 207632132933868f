/*
 * Fades and slides an object by one progress value, from 0 for away to 1 for home, which a routine
 * moves in unscaled time and Show turns into alpha and offset.
 */
#include "platform/ui/canvas/Appear.h"

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/canvas/CanvasGroup.h"

namespace orvanta::platform {

void Appear::SetShown(bool shown) {
    if (!IsActiveAndEnabled()) {
        Owner().SetActive(shown);
        return;
    }
    _fading.Stop();
    _fading = StartRoutine(Fade(shown));
}

void Appear::Activated() {
    Show(0);
    SetShown(true);
}

void Appear::Deactivated() {
    UiComponent::Deactivated();
    // A fade-out that the switch-off cut short ends as it would have.
    if (std::exchange(_hiding, false)) {
        Owner().SetActive(false);
    }
}

Routine Appear::Fade(bool in) {
    _hiding = !in;
    Owner().GetOrAddComponent<CanvasGroup>().SetBlocksPointer(in);
    while (_progress != static_cast<float>(in)) {
        co_await NextFrame();
        Show(MoveTowards(_progress, in, _seconds > 0 ? Time::UnscaledDelta() / _seconds : 1));
    }
    // Cleared before the switch-off, so that Deactivated does not take it for a fade cut short.
    _hiding = false;
    Owner().SetActive(in);
}

void Appear::Show(float progress) {
    _progress = progress;
    const float away = (1 - progress) * (1 - progress);
    Owner().GetOrAddComponent<CanvasGroup>().SetAlpha(1 - away);
    RectTransform& rect = GetRectTransform();
    // The last shift is taken off before the new one goes on, so other changes to the offset
    // survive. At a progress of 0.5, away is 0.25, and a _from of 40 shifts by 10.
    const Vector2 home = rect.Offset() - std::exchange(_shift, _from * away);
    rect.SetOffset(home + _shift);
}

void Appear::Describe(TypeBuilder<Appear>& type) {
    type.Field("Seconds", &Appear::_seconds)
        .Field("From", &Appear::_from)
        .Handler("SetShown", &Appear::SetShown);
}

}
