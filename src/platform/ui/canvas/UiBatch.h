#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/ui/graphics/UiMesh.h"

namespace orvanta::platform {

class Texture;

/// The triangles of many graphics, placed, clipped and joined into as few draws as their pictures
/// allow.
class UiBatch {
public:
    struct Placement {
        Matrix4 matrix;
        Color tint = Color::White();
        std::optional<Rect> clip;
        Texture* picture = nullptr;
        bool snapToPixels = false;

        bool operator==(const Placement&) const = default;
    };

    struct Draw {
        Texture* picture = nullptr;
        std::vector<UiVertex> vertices;
    };

    void Clear() { _draws.clear(); }
    void Add(std::span<const UiVertex> triangles, const Placement& placement);

    const std::vector<Draw>& Draws() const { return _draws; }
    std::vector<Draw>& Edit() { return _draws; }

private:
    std::vector<Draw> _draws;
};

}
