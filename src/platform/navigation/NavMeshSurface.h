#pragma once

#include "platform/scene/Component.h"

namespace orvanta::platform {

/// Where agents can walk. It is worked out on first use from the enabled colliders on and below its
/// object, as they stand then. A question about a point is about the nearest walkable one.
class NavMeshSurface final : public Component {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

    /// Absent when nothing walkable is within a few metres.
    std::optional<Vector3> NearestPoint(Vector3 point);
    /// The corners after the start. They end as near to the goal as one can get.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to);
    /// Where a straight walk ends, which slides along the edges.
    Vector3 Slide(Vector3 from, Vector3 to);

    /// The walker that the mesh leaves room for, in metres and degrees.
    struct Settings {
        float radius = 0.4f;
        float height = 1.8f;
        float stepHeight = 0.3f;
        float maxSlope = 45.0f;

        static void Describe(TypeBuilder<Settings>& type);
    };

    static void Describe(TypeBuilder<NavMeshSurface>& type);

private:
    struct Baked;

    Baked& Mesh();

    Settings _settings;
    std::unique_ptr<Baked> _baked;
};

}
