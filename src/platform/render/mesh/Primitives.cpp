/*
 * Builds the basic shapes as grids laid over curved or flat surfaces and keeps one mesh of each
 * for everyone. AddPatch samples a function of uv for positions and normals and appends the
 * triangles; the other helpers supply that function for faces, cylinders and capsules.
 * PrimitiveMesh calls Build the first time a shape is asked for and returns the stored mesh
 * afterwards.
 */
#include "platform/render/mesh/Primitives.h"

#include "platform/base/Enum.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/math/Scalar.h"

namespace orvanta::platform {

namespace {

constexpr int kSegments = 32;
constexpr float kRadius = 0.5f;

struct SurfacePoint {
    Vector3 position;
    Vector3 normal;
};

/// Adds a grid over a surface whose front is seen with u to the right and v up.
void AddPatch(MeshData& data, int columns, int rows,
              const std::function<SurfacePoint(Vector2 uv)>& surface) {
    // Indices count from the vertices already present, so several patches can share one mesh.
    const auto first = static_cast<std::uint32_t>(data.positions.size());
    const std::uint32_t stride = columns + 1;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // Both ends are included, so a closed surface repeats its seam: the same place appears
            // with u at 0 and at 1.
            const Vector2 uv = Vector2(column, row) / Vector2(columns, rows);
            const SurfacePoint point = surface(uv);
            data.positions.push_back(point.position);
            data.normals.push_back(point.normal);
            data.uvs.push_back(uv);
            // The last row and column start no cell. The indices may name vertices that later
            // turns of the loop add.
            if (row < rows && column < columns) {
                const std::uint32_t corner = first + row * stride + column;
                const std::uint32_t above = corner + stride;
                MeshData::Indices& indices = data.subMeshes.front();
                // Clockwise as seen from the front: a 1 by 1 patch in an empty mesh gives 0, 2, 3
                // and 0, 3, 1.
                indices.insert(indices.end(),
                               {corner, above, above + 1, corner, above + 1, corner + 1});
            }
        }
    }
}

void AddFace(MeshData& data, Vector3 normal, float distance) {
    // A vertical normal needs another up vector, as its cross product with kUp would be zero.
    const Vector3 up = normal.y == 0 ? kUp : kForward;
    // For the quad, -z crossed with +y gives +x, so u runs to the right as AddPatch expects.
    const Vector3 right = glm::cross(normal, up);
    AddPatch(data, 1, 1, [=](Vector2 uv) {
        const Vector2 place = uv - kRadius;
        return SurfacePoint{normal * distance + right * place.x + up * place.y, normal};
    });
}

// A unit circle in the ground plane: turn 0 is +x and 0.25 is +z.
Vector3 Around(float turn) {
    return {std::cos(2 * kPi * turn), 0, std::sin(2 * kPi * turn)};
}

void AddCylinder(MeshData& data) {
    AddPatch(data, kSegments, 1, [](Vector2 uv) {
        return SurfacePoint{Around(uv.x) * kRadius + kUp * (uv.y - kRadius), Around(uv.x)};
    });
    for (const Vector3& normal : {kUp, -kUp}) {
        AddPatch(data, kSegments, 1, [normal](Vector2 uv) {
            // The top runs from rim to centre and the bottom from centre to rim; that reversal
            // keeps both windings facing outward.
            const float reach = normal.y > 0 ? 1 - uv.y : uv.y;
            return SurfacePoint{(Around(uv.x) * reach + normal) * kRadius, normal};
        });
    }
}

void AddCapsule(MeshData& data) {
    // An odd number of rows leaves no ring on the equator, so the middle row becomes the barrel.
    AddPatch(data, kSegments, kSegments / 2 + 1, [](Vector2 uv) {
        const Vector3 normal = Around(uv.x) * std::sin(kPi * uv.y) - kUp * std::cos(kPi * uv.y);
        const Vector3 capCentre = normal.y > 0 ? kUp : -kUp;
        // The caps have radius 0.25 and centres at y = 0.25 and -0.25. At the top, (1 + 1) * 0.25
        // gives y = 0.5, so the capsule is one unit high.
        return SurfacePoint{(normal + capCentre) * (kRadius / 2), normal};
    });
}

MeshData Build(Primitive primitive) {
    MeshData data;
    // AddPatch writes to the first sub-mesh, so it has to exist before any shape is added.
    data.subMeshes.resize(1);
    switch (primitive) {
        case Primitive::Quad:
            AddFace(data, -kForward, 0);
            break;
        case Primitive::Plane:
            AddFace(data, kUp, 0);
            break;
        case Primitive::Cube:
            // Each face has four vertices of its own, 24 in all, so normals stay flat and edges
            // sharp.
            for (const Vector3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
                AddFace(data, normal, kRadius);
            }
            break;
        case Primitive::Sphere:
            AddPatch(data, kSegments, kSegments / 2, [](Vector2 uv) {
                const Vector3 normal =
                    Around(uv.x) * std::sin(kPi * uv.y) - kUp * std::cos(kPi * uv.y);
                return SurfacePoint{normal * kRadius, normal};
            });
            break;
        case Primitive::Cylinder:
            AddCylinder(data);
            break;
        case Primitive::Capsule:
            AddCapsule(data);
            break;
    }
    return data;
}

struct PrimitiveCache {
    std::map<Primitive, Shared<Mesh>> meshes;
};

}

Shared<Mesh> PrimitiveMesh(Primitive primitive) {
    // A reference to the map's slot, so filling it below stores the mesh for later calls. All
    // callers share it, and an edit by one shows for all.
    Shared<Mesh>& mesh = RuntimeLocal<PrimitiveCache>().meshes[primitive];
    if (!mesh) {
        mesh = MakeShared<Mesh>(Build(primitive));
        mesh->SetName(orvanta::EnumName(primitive));
    }
    return mesh;
}

}
