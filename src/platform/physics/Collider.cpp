/*
 * Turns box, sphere and mesh colliders into Bullet shapes, bounds and triangle lists. The base
 * class caches the shape and asks the subclass for a new one through MakeShape when scale, local
 * bounds or revision differ from the stored key. Scale goes into the shape itself, so a pose needs
 * just position, rotation and the shape's offset.
 */
#include "platform/physics/Collider.h"

#include "platform/math/Vectors.h"
#include "platform/physics/CollisionShape.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/objects/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace orvanta::platform {
namespace {

/// Lets a flat box be hit.
constexpr float kSmallestExtent = 1e-3f;

// Takes absolute values, so a mirrored object does not get a negative radius.
float LargestOf(Vector3 scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

Vector3 ClosestInBox(const Transform& transform, const Bounds& box, Vector3 point) {
    const Vector3 local = transform.InverseTransformPoint(point);
    const Vector3 closest = transform.TransformPoint(box.ClosestPoint(local));
    // The trip through local space rounds, so a point inside would come back slightly off.
    // Returning the point itself lets a caller compare for equality.
    return Approximately(closest, point) ? point : closest;
}

std::vector<Vector3> CornersOf(const Mesh& mesh) {
    std::vector<Vector3> corners;
    for (std::uint32_t index : mesh.Triangles()) {
        // Throws std::out_of_range for an index beyond the positions.
        corners.push_back(mesh.Data().positions.at(index));
    }
    return corners;
}

}

Bounds Collider::WorldBounds() const {
    return LocalBounds().Transformed(GetTransform().LocalToWorld());
}

std::vector<Vector3> Collider::LocalTriangles() const {
    const Bounds box = LocalBounds();
    std::vector<Vector3> corners = CornersOf(*PrimitiveMesh(Primitive::Cube));
    for (Vector3& corner : corners) {
        // Counts on a cube of side 1 around the origin. With centre 2 and size 4, a corner at 0.5
        // lands on 4.
        corner = box.Center() + corner * box.Size();
    }
    return corners;
}

// Refers to the cache, which a later call may replace. Whoever copies the pointer keeps the old
// shape alive. A null shape is not treated as cached, so an empty collider is tried again on the
// next call.
const std::shared_ptr<CollisionShape>& Collider::Shape() const {
    const Vector3 scale = GetTransform().WorldScale();
    const auto& [lastScale, lastBounds, lastRevision] = _shapeKey;
    // The scale of a turning object wavers in its last digits.
    if (!_shape || !Approximately(scale, lastScale) || LocalBounds() != lastBounds ||
        Revision() != lastRevision) {
        _shape = MakeShape(scale);
        _shapeKey = {scale, LocalBounds(), Revision()};
    }
    return _shape;
}

Vector3 BoxCollider::ClosestPoint(Vector3 point) const {
    return ClosestInBox(GetTransform(), LocalBounds(), point);
}

std::shared_ptr<CollisionShape> BoxCollider::MakeShape(Vector3 scale) const {
    // Bullet wants half extents. A side of zero becomes 0.001 to either side.
    const Vector3 extents = glm::max(glm::abs(_size * scale) / 2.0f, kSmallestExtent);
    return std::make_shared<CollisionShape>(
        nullptr, std::make_unique<btBoxShape>(ToBullet(extents)), _center * scale);
}

Vector3 SphereCollider::ClosestPoint(Vector3 point) const {
    const Vector3 center = GetTransform().TransformPoint(_center);
    const float radius = _radius * LargestOf(GetTransform().WorldScale());
    // A point inside is returned exactly; one outside is pulled in to the surface along the line
    // to the centre.
    return glm::distance(point, center) <= radius ? point
                                                  : center + ClampLength(point - center, radius);
}

Bounds SphereCollider::LocalBounds() const {
    const Vector3 scale = glm::max(glm::abs(GetTransform().LocalScale()), kSmallestExtent);
    // Divides by the scale so that the box is a cube again once the object's scale applies. Radius
    // 0.5 at scale (1, 2, 4) gives (4, 2, 1), which scales to 4 on each side. The lower limit on
    // the scale prevents a division by zero.
    return Bounds::FromCenter(_center, 2.0f * _radius * LargestOf(scale) / scale);
}

std::shared_ptr<CollisionShape> SphereCollider::MakeShape(Vector3 scale) const {
    return std::make_shared<CollisionShape>(
        nullptr, std::make_unique<btSphereShape>(_radius * LargestOf(scale)), _center * scale);
}

Mesh* MeshCollider::SharedMesh() const {
    // An assigned mesh wins; the renderer is looked up only without one. With neither, the result
    // is null.
    const MeshRenderer* renderer = _mesh ? nullptr : Owner().GetComponent<MeshRenderer>();
    return renderer ? renderer->SharedMesh() : _mesh.Get();
}

void MeshCollider::SetSharedMesh(Mesh* mesh) {
    _mesh = mesh;
}

Vector3 MeshCollider::ClosestPoint(Vector3 point) const {
    return ClosestInBox(GetTransform(), LocalBounds(), point);
}

std::vector<Vector3> MeshCollider::LocalTriangles() const {
    const Mesh* mesh = SharedMesh();
    return mesh ? CornersOf(*mesh) : std::vector<Vector3>();
}

Bounds MeshCollider::LocalBounds() const {
    const Mesh* mesh = SharedMesh();
    return mesh ? mesh->Bounds() : Bounds();
}

std::shared_ptr<CollisionShape> MeshCollider::MakeShape(Vector3 scale) const {
    const std::vector<Vector3> corners = LocalTriangles();
    if (corners.size() < 3) {
        return nullptr;
    }
    auto triangles = std::make_unique<btTriangleMesh>();
    // Starting at the third corner leaves out an incomplete triangle at the end.
    for (std::size_t i = 2; i < corners.size(); i += 3) {
        triangles->addTriangle(ToBullet(corners[i - 2] * scale), ToBullet(corners[i - 1] * scale),
                               ToBullet(corners[i] * scale));
    }
    // Bullet's shape refers to the triangle data without copying it, so both go into the
    // CollisionShape and live equally long. No offset is needed, as the corners already hold the
    // scaled positions.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    return std::make_shared<CollisionShape>(std::move(triangles), std::move(shape));
}

std::pair<int, int> MeshCollider::Revision() const {
    const Mesh* mesh = SharedMesh();
    // The id tells apart two meshes with equal bounds, and the revision tells of changes within
    // one mesh.
    return mesh ? std::pair(mesh->InstanceId(), mesh->Revision()) : std::pair(0, 0);
}

void Collider::Describe(TypeBuilder<Collider>&) {}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("Center", &BoxCollider::_center).Field("Size", &BoxCollider::_size);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>()
        .Field("Center", &SphereCollider::_center)
        .Field("Radius", &SphereCollider::_radius);
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>().Field("Mesh", &MeshCollider::_mesh);
}

}
