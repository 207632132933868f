#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace orvanta::platform {

/// Scales the canvas on its object with the screen, so that it can be laid out for one resolution.
class CanvasScaler final : public Component {
public:
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    /// 0 matches the width and 1 the height. Without it the canvas is never smaller than the
    /// reference resolution on either axis.
    void SetMatch(std::optional<float> match) { _match = match; }

    /// Pixels for each unit of the canvas.
    float ScaleFor(Vector2 screen) const;

    static void Describe(TypeBuilder<CanvasScaler>& type);

private:
    Vector2 _referenceResolution{1280, 720};
    std::optional<float> _match;
};

}
