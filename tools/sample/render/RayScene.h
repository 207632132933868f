#pragma once

#include <optional>
#include <vector>

#include "sample/kit/Node.h"

namespace orvanta::sample {

struct Ray {
    Vector3 origin;
    Vector3 direction;
    float reach = 1e6F;
};

struct Hit {
    float distance;
    /// The ray met the triangle from behind.
    bool inside;
    std::uint32_t triangle;
    Vector2 weights;
};

/// A snapshot of a model's triangles, in a tree of boxes that rays can be cast into.
class RayScene {
public:
    RayScene(Node& root, const NodeNames& skipped);

    std::optional<Hit> Nearest(const Ray& ray) const { return Cast(ray, false); }
    bool Blocks(const Ray& ray) const { return Cast(ray, true).has_value(); }

    Vertex SurfaceAt(const Hit& hit) const;
    const Material& MaterialAt(const Hit& hit) const;
    /// How many texture widths a metre covers on the triangle.
    float TextureDensityAt(const Hit& hit) const;

    struct Bounds {
        Vector3 low{1e9F};
        Vector3 high{-1e9F};

        void Add(Vector3 point);
        float Area() const;
    };
    const Bounds& Extent() const { return _branches.front().bounds; }

private:
    struct Triangle {
        Vector3 corner;
        Vector3 toSecond;
        Vector3 toThird;
        glm::uvec3 vertices;
        const Material* material;

        Vector3 Middle() const { return corner + (toSecond + toThird) / 3.0F; }
        void AddTo(Bounds& bounds) const;
    };
    /// A leaf holds `count` triangles from `first` on; any other has two branches from `first` on.
    struct Branch {
        Bounds bounds;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    void Split(std::size_t branch);
    std::optional<Hit> Cast(const Ray& ray, bool anyHit) const;

    Shape _shape;
    std::vector<Triangle> _triangles;
    std::vector<Branch> _branches;
};

}
