#pragma once

#include "platform/ui/layout/UiComponent.h"

namespace orvanta::platform {

enum class AspectMode {
    /// The largest rectangle inside the room.
    Contain,
    /// The smallest one that covers the room.
    Cover,
    /// Also works in a Column.
    HeightFromWidth,
};

/// Keeps its rectangle at a ratio of width to height.
class AspectFitter final : public UiComponent, public LayoutElement, public LayoutController {
public:
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float ratio) { ChangeLayout(_aspectRatio, ratio); }
    void SetMode(AspectMode mode) { ChangeLayout(_mode, mode); }

    std::optional<float> PreferredSize(int axis) override;
    void Arrange(int axis) override;

    static void Describe(TypeBuilder<AspectFitter>& type);

private:
    float UsableRatio() const;

    float _aspectRatio = 1;
    AspectMode _mode = AspectMode::Contain;
};

}
