#pragma once

#include "platform/base/Asset.h"
#include "platform/base/HeldBytes.h"
#include "platform/math/Geometry.h"
#include "platform/render/gl/GlObject.h"

#include <cstdint>
#include <vector>

namespace orvanta::platform {

template <class T>
class TypeBuilder;

/// Triangles whose fronts wind clockwise. A list of vertex values counts only when it is as long
/// as `positions`.
struct MeshData {
    using Indices = std::vector<std::uint32_t>;

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Vector2> uvs2;
    /// White without any. The lit shader takes them as linear light.
    std::vector<Color> colors;
    /// One list for each material. Without any, every three vertices are a triangle.
    std::vector<Indices> subMeshes;

    /// Four bones and their shares for each vertex, and each bone's inverse rest pose.
    std::vector<glm::ivec4> bones;
    std::vector<Vector4> boneWeights;
    std::vector<Matrix4> bindPoses;

    /// With any, the mesh is drawn once for each, and the shader reads it as aInstance.
    std::vector<Vector4> instances;

    /// Smooth normals from the triangles.
    void ComputeNormals();
};

class Mesh final : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) : _data(std::move(data)) {}

    const MeshData& Data() const { return _data; }
    /// For changing the data; ask again for each round of changes. Resets assigned bounds.
    MeshData& Edit();
    /// Rises with each Edit.
    int Revision() const { return _revision; }

    int SubMeshCount() const;
    /// The triangles of all sub-meshes.
    MeshData::Indices Triangles() const;

    /// Around the positions, unless others were assigned.
    const platform::Bounds& Bounds() const;
    void SetBounds(const platform::Bounds& bounds) { _bounds = bounds; }

    /// For the renderer: uploads what changed, draws, and answers the number of triangles.
    int Draw(int subMesh);

    /// What its vertices and indices take, once in memory.
    std::size_t DataBytes() const;
    /// Keeps a charge against the content budget for as long as the mesh lives: a mesh made from
    /// content charges its data and the device's copy of it.
    void Hold(HeldBytes charge) { _held = std::move(charge); }

    static void Describe(TypeBuilder<Mesh>& type);

protected:
    void Released() override;

private:
    void Upload();

    MeshData _data;
    HeldBytes _held;
    int _revision = 0;
    mutable std::optional<platform::Bounds> _bounds;

    GlObject _vertexArray;
    std::array<GlObject, 6> _attributes;
    GlObject _indices;
    int _uploadedRevision = -1;
    bool _drawable = false;
};

}
