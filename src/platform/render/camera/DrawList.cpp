/*
 * Decides what a camera can see and in which order it is drawn. Frustum tests bounds against six
 * planes, while DrawList turns renderers and queued meshes into items. Sort must run after the
 * last Add and before Opaque or Transparent, which split the list by its order.
 */
#include "platform/render/camera/DrawList.h"

#include "platform/render/objects/Renderer.h"
#include "platform/scene/Transform.h"

namespace orvanta::platform {

namespace {

bool IsOpaque(const DrawItem& item) {
    return item.queue < RenderQueue::kFirstTransparent;
}

}

Frustum::Frustum(const Matrix4& viewProjection) {
    // Clip space keeps x between -w and w, so w + x and w - x must not be negative; y and z
    // likewise. The planes stay unnormalized because only the sign counts.
    const Matrix4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&](const Vector4& plane) {
        // The box's reach along the plane's normal: a centre 2 behind the plane with a reach of 3
        // gives 1, which touches.
        const float reach = glm::dot(glm::abs(Vector3(plane)), bounds.Extents());
        return glm::dot(plane, Vector4(bounds.Center(), 1)) + reach >= 0;
    });
}

void DrawList::Add(Renderer& renderer) {
    Mesh* mesh = renderer.DrawnMesh();
    if (!mesh) {
        return;
    }
    int slot = 0;
    // Empty slots count too. Three materials on two sub-meshes draw 0, 1 and 1.
    for (Material* material : renderer.SharedMaterials()) {
        // Materials beyond the last sub-mesh are drawn over it.
        const int subMesh = std::min(slot++, mesh->SubMeshCount() - 1);
        if (material && material->Shader()) {
            _items.push_back({mesh, subMesh, material, renderer.GetTransform().LocalToWorld(),
                              renderer.WorldBounds(), &renderer.Properties(),
                              renderer.ReceivesShadows(), material->RenderQueue()});
        }
    }
}

void DrawList::Add(const QueuedMesh& queued) {
    if (queued.mesh && queued.material && queued.material->Shader()) {
        _items.push_back({queued.mesh, queued.subMesh, queued.material, queued.matrix,
                          queued.mesh->Bounds().Transformed(queued.matrix), nullptr, false,
                          queued.material->RenderQueue()});
    }
}

void DrawList::Sort(Vector3 eye) {
    for (DrawItem& item : _items) {
        const float distance = glm::distance(item.bounds.Center(), eye);
        // By the far side, so that the ground comes after what stands on it.
        item.order = IsOpaque(item) ? distance + glm::length(item.bounds.Extents()) : -distance;
        // A NaN would break the ordering that the sort relies on.
        item.order = std::isnan(item.order) ? 0 : item.order;
    }
    std::ranges::stable_sort(
        _items, {}, [](const DrawItem& item) { return std::pair(item.queue, item.order); });
}

std::span<const DrawItem> DrawList::Opaque() const {
    // The binary search is valid only once the items are sorted by queue.
    return {_items.begin(), std::ranges::partition_point(_items, IsOpaque)};
}

std::span<const DrawItem> DrawList::Transparent() const {
    return std::span(_items).subspan(Opaque().size());
}

}
