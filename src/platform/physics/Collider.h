#pragma once

#include "platform/math/Geometry.h"
#include "platform/scene/Component.h"

namespace orvanta::platform {

class Mesh;
struct CollisionShape;

/// A solid on its object, for rays and bodies to hit while it is active and enabled.
class Collider : public Component {
public:
    /// The point itself when it lies inside. This works for a disabled collider too.
    virtual Vector3 ClosestPoint(Vector3 point) const = 0;
    Bounds WorldBounds() const;
    /// Its surface in local space, three corners for each triangle; a round one gives its box.
    virtual std::vector<Vector3> LocalTriangles() const;

    /// For the physics module: the shape at the object's present scale, or null for an empty one.
    const std::shared_ptr<CollisionShape>& Shape() const;

    static void Describe(TypeBuilder<Collider>& type);

protected:
    virtual Bounds LocalBounds() const = 0;
    virtual std::shared_ptr<CollisionShape> MakeShape(Vector3 scale) const = 0;
    /// Differs whenever the shape does while its local bounds stay the same.
    virtual std::pair<int, int> Revision() const { return {}; }

private:
    mutable std::shared_ptr<CollisionShape> _shape;
    mutable std::tuple<Vector3, Bounds, std::pair<int, int>> _shapeKey;
};

class BoxCollider final : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

    Vector3 ClosestPoint(Vector3 point) const override;

    static void Describe(TypeBuilder<BoxCollider>& type);

protected:
    Bounds LocalBounds() const override { return Bounds::FromCenter(_center, _size); }
    std::shared_ptr<CollisionShape> MakeShape(Vector3 scale) const override;

private:
    Vector3 _center;
    Vector3 _size{1.0f};
};

/// It stays round: the largest of the object's scales counts.
class SphereCollider final : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    Vector3 ClosestPoint(Vector3 point) const override;

    static void Describe(TypeBuilder<SphereCollider>& type);

protected:
    Bounds LocalBounds() const override;
    std::shared_ptr<CollisionShape> MakeShape(Vector3 scale) const override;

private:
    Vector3 _center;
    float _radius = 0.5f;
};

/// The triangles of a mesh, or else of the object's mesh renderer. It cannot be part of a moving
/// body, and its closest point is that of its box.
class MeshCollider final : public Collider {
public:
    Mesh* SharedMesh() const;
    void SetSharedMesh(Mesh* mesh);

    Vector3 ClosestPoint(Vector3 point) const override;
    std::vector<Vector3> LocalTriangles() const override;

    static void Describe(TypeBuilder<MeshCollider>& type);

protected:
    Bounds LocalBounds() const override;
    std::shared_ptr<CollisionShape> MakeShape(Vector3 scale) const override;
    std::pair<int, int> Revision() const override;

private:
    Shared<Mesh> _mesh;
};

}
