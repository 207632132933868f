/*
 * Keeps triangle data in memory and copies it to OpenGL when a draw finds it changed. Edit raises
 * the revision and drops the cached bounds; Draw compares that revision with the uploaded one and
 * calls Upload if they differ. Upload checks the indices, fills one buffer for each attribute and
 * joins all sub-meshes into a single index buffer, in which Draw then finds its part by offset.
 * The vertex array remembers the buffer bindings, so it has to be bound before any of them is set.
 */
#include "platform/render/mesh/Mesh.h"

#include "platform/base/Log.h"
#include "platform/math/Vectors.h"
#include "platform/reflect/TypeBuilder.h"

#include <GLES3/gl3.h>

#include <numeric>

namespace orvanta::platform {

namespace {

// Each value is both the attribute's location and its place in the mesh's array of buffers.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kUv2, kInstance };

MeshData::Indices AllIndices(const MeshData& data) {
    // Without sub-meshes the vertices are numbered in order; otherwise this starts empty and the
    // lists are joined in sub-mesh order, which Draw's offsets rely on.
    MeshData::Indices all(data.subMeshes.empty() ? data.positions.size() : 0);
    std::iota(all.begin(), all.end(), 0);
    for (const MeshData::Indices& indices : data.subMeshes) {
        all.insert(all.end(), indices.begin(), indices.end());
    }
    return all;
}

/// Each attribute has a buffer of its own. A software rasteriser compiles the vertex stage anew for
/// every set of offsets, which in one shared buffer would differ from mesh to mesh.
template <class Value>
void UploadAttribute(std::span<GlObject> buffers, Attribute attribute,
                     const std::vector<Value>& values, std::size_t expected) {
    if (values.empty() || values.size() != expected) {
        // A disabled attribute reads the constant that was last set for it, which is how Draw
        // supplies white and an upward normal.
        glDisableVertexAttribArray(attribute);
        return;
    }
    GlObject& buffer = buffers[attribute];
    if (!buffer) {
        buffer = GlObject(GlObject::Kind::Buffer);
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    glBufferData(GL_ARRAY_BUFFER, std::span(values).size_bytes(), values.data(), GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(attribute);
    // Records the buffer bound just above in the vertex array. The component count comes from the
    // type: a Vector3 gives 3.
    glVertexAttribPointer(attribute, sizeof(Value) / sizeof(float), GL_FLOAT, GL_FALSE, 0, nullptr);
}

}

void MeshData::ComputeNormals() {
    normals.assign(positions.size(), Vector3(0));
    const Indices indices = AllIndices(*this);
    // One or two indices left over at the end are ignored.
    for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
        const Vector3 first = positions.at(indices[at]);
        // The cross product is as long as twice the triangle's area, so large triangles weigh
        // more: legs of 2 and 2 give length 4, legs of 1 and 1 give 1. An index out of range makes
        // at() throw before normals is written.
        const Vector3 area = glm::cross(positions.at(indices[at + 1]) - first,
                                        positions.at(indices[at + 2]) - first);
        for (std::size_t corner = at; corner < at + 3; ++corner) {
            normals[indices[corner]] += area;
        }
    }
    for (Vector3& normal : normals) {
        // A vertex that no triangle uses, or whose triangles cancel out, has no direction to
        // normalise and points up.
        normal = SquaredLength(normal) > 0 ? glm::normalize(normal) : kUp;
    }
}

MeshData& Mesh::Edit() {
    // Draw and Bounds notice changes through this call alone. Writing through a reference kept
    // beyond them leaves the old upload and the old box in use.
    ++_revision;
    _bounds.reset();
    return _data;
}

int Mesh::SubMeshCount() const {
    // A mesh without sub-meshes counts as one, so Draw(0) is valid for it.
    return std::max(static_cast<int>(_data.subMeshes.size()), 1);
}

MeshData::Indices Mesh::Triangles() const {
    return AllIndices(_data);
}

const Bounds& Mesh::Bounds() const {
    if (!_bounds) {
        // Starting from the first vertex keeps the origin out of the box unless the mesh reaches
        // it. Without vertices the box is a point at the origin.
        const Vector3 first = _data.positions.empty() ? Vector3(0) : _data.positions.front();
        _bounds = platform::Bounds{first, first};
        for (const Vector3& position : _data.positions) {
            _bounds->Encapsulate(position);
        }
    }
    return *_bounds;
}

int Mesh::Draw(int subMesh) {
    if (!_vertexArray || _uploadedRevision != _revision) {
        Upload();
    }
    if (!_drawable || subMesh < 0 || subMesh >= SubMeshCount()) {
        return 0;
    }
    glBindVertexArray(_vertexArray.Name());
    // These constants belong to the context and not to the vertex array, so they are set again for
    // each draw.
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
    glVertexAttrib3f(kNormal, 0, 1, 0);
    const int copies = std::max(static_cast<int>(_data.instances.size()), 1);
    if (_data.subMeshes.empty()) {
        const int count = static_cast<int>(_data.positions.size());
        glDrawArraysInstanced(GL_TRIANGLES, 0, count, copies);
        return count / 3 * copies;
    }
    std::size_t offset = 0;
    for (int earlier = 0; earlier < subMesh; ++earlier) {
        // The offset is in bytes: after a first sub-mesh of 6 indices, the second starts at byte
        // 24.
        offset += std::span(_data.subMeshes[earlier]).size_bytes();
    }
    const int count = static_cast<int>(_data.subMeshes[subMesh].size());
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(offset), copies);
    return count / 3 * copies;
}

std::size_t Mesh::DataBytes() const {
    std::size_t bytes =
        std::span(_data.positions).size_bytes() + std::span(_data.normals).size_bytes() +
        std::span(_data.uvs).size_bytes() + std::span(_data.uvs2).size_bytes() +
        std::span(_data.colors).size_bytes() + std::span(_data.bones).size_bytes() +
        std::span(_data.boneWeights).size_bytes() + std::span(_data.bindPoses).size_bytes() +
        std::span(_data.instances).size_bytes();
    for (const MeshData::Indices& indices : _data.subMeshes) {
        bytes += std::span(indices).size_bytes();
    }
    return bytes;
}

void Mesh::Released() {
    _held.Release();
    // Emptying the data through Edit also raises the revision and drops the bounds. A later Draw
    // would upload again, find no vertices and return 0.
    Edit() = {};
    _vertexArray = {};
    _attributes = {};
    _indices = {};
}

void Mesh::Upload() {
    if (!_vertexArray) {
        _vertexArray = GlObject(GlObject::Kind::VertexArray);
        _indices = GlObject(GlObject::Kind::Buffer);
    }
    // Set before the check below, so bad indices are logged once for each revision and not on
    // every draw.
    _uploadedRevision = _revision;
    const std::size_t count = _data.positions.size();
    const MeshData::Indices indices = _data.subMeshes.empty() ? MeshData::Indices() : Triangles();
    // The emptiness test comes first because max needs at least one element.
    if (!indices.empty() && std::ranges::max(indices) >= count) {
        Log::Error("[Mesh.Upload] {} has an index beyond its {} vertices", Name(), count);
        _drawable = false;
        return;
    }
    _drawable = count > 0;

    glBindVertexArray(_vertexArray.Name());
    UploadAttribute(_attributes, kPosition, _data.positions, count);
    UploadAttribute(_attributes, kNormal, _data.normals, count);
    UploadAttribute(_attributes, kUv, _data.uvs, count);
    UploadAttribute(_attributes, kColor, _data.colors, count);
    UploadAttribute(_attributes, kUv2, _data.uvs2, count);
    // Instances are measured against their own count, since they don't go by vertex; the divisor
    // below moves on one value for each copy.
    UploadAttribute(_attributes, kInstance, _data.instances, _data.instances.size());
    glVertexAttribDivisor(kInstance, 1);
    // The vertex array keeps this binding too, so Draw need not bind the indices again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(),
                 GL_DYNAMIC_DRAW);
}

void Mesh::Describe(TypeBuilder<Mesh>&) {}

}
