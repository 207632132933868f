#pragma once

#include "platform/ui/layout/UiComponent.h"

namespace orvanta::platform {

/// Fades its object in each time that is activated, sliding it home from the offset From.
/// It owns the alpha of the object's canvas group, which it adds if there is none.
class Appear final : public UiComponent {
public:
    /// Fades out and then deactivates the object, or activates it.
    void SetShown(bool shown);

    void Activated() override;
    void Deactivated() override;

    static void Describe(TypeBuilder<Appear>& type);

private:
    Routine Fade(bool in);
    void Show(float progress);

    float _seconds = 0.2f;
    Vector2 _from;

    float _progress = 1;
    Vector2 _shift;
    RoutineHandle _fading;
    bool _hiding = false;
};

}
