/*
 * Answers ray queries by testing the active colliders one after another. Raycast hands Cast the
 * distance of the nearest hit so far as the new limit, so later hits must be no farther. Cast cuts
 * the ray down to the collider's bounds, then uses CastAtBox for boxes and Bullet's single-object
 * test for other shapes.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/CharacterController.h"
#include "platform/physics/CollisionShape.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/camera/Camera.h"
#include "platform/scene/SceneObject.h"

namespace orvanta::platform {
namespace {

constexpr float kBoundsMargin = 0.01f;

// Worked out directly: the library's iterative test can miss a large box at a shallow angle.
std::optional<RaycastHit> CastAtBox(const btBoxShape& box, const btTransform& pose,
                                    const Ray& ray) {
    const Vector3 extents = FromBullet(box.getHalfExtentsWithMargin());
    // A vector times the basis applies the transpose, which for a rotation is the inverse. Lengths
    // are unchanged, so the distance found here also holds on the world ray.
    const Ray local{FromBullet(pose.invXform(ToBullet(ray.origin))),
                    FromBullet(ToBullet(ray.direction) * pose.getBasis())};
    // A miss becomes 0, and a distance of 0 counts as no hit.
    const float distance = Bounds{-extents, extents}.Raycast(local).value_or(0.0f);
    if (distance == 0.0f) {
        return std::nullopt;
    }
    // Dividing by the extents makes the struck face the largest component, whatever the box's
    // proportions. With extents (4, 1, 1), a hit at (3, 1, 0) gives (0.75, 1, 0), so y is chosen
    // and not x.
    const btVector3 onBox = ToBullet(local.PointAt(distance) / extents);
    const int face = onBox.closestAxis();
    const btVector3 normal = pose.getBasis().getColumn(face) * (onBox[face] < 0.0f ? -1.0f : 1.0f);
    return RaycastHit{nullptr, ray.PointAt(distance), FromBullet(normal), distance};
}

std::optional<RaycastHit> Cast(Collider& collider, const Ray& ray, float maxDistance) {
    // Only the stretch that crosses the bounds is tested, which keeps a long ray precise.
    const Bounds tight = collider.WorldBounds();
    const Bounds bounds{tight.min - kBoundsMargin, tight.max + kBoundsMargin};
    const std::optional<float> entry = bounds.Raycast(ray);
    if (!entry || !(*entry < maxDistance)) {
        return std::nullopt;
    }
    // The diagonal is the longest way through the bounds, and it gives an unlimited ray a finite
    // end. Entry 5 and diagonal 2 give 7, or 6 if maxDistance is 6.
    const float exit = std::min(*entry + glm::length(bounds.Size()), maxDistance);
    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.PointAt(*entry)));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.PointAt(exit)));

    const CollisionShape& shape = *collider.Shape();
    const btTransform pose = PoseOf(collider.GetTransform(), shape.offset);
    if (shape.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const auto hit = CastAtBox(static_cast<const btBoxShape&>(*shape.shape), pose, ray);
        return hit && hit->distance <= maxDistance
                   ? std::optional(RaycastHit{&collider, hit->point, hit->normal, hit->distance})
                   : std::nullopt;
    }
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, shape.shape.get(), pose, result);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    // The fraction runs along the cut stretch, not the whole ray: 0.25 between 5 and 7 is a
    // distance of 5.5.
    const float distance = Lerp(*entry, exit, result.m_closestHitFraction);
    return RaycastHit{&collider, ray.PointAt(distance), FromBullet(result.m_hitNormalWorld),
                      distance};
}

}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : ActiveColliders()) {
        if (!HasLayer(layerMask, collider->Owner().Layer())) {
            continue;
        }
        if (const auto hit = Cast(*collider, ray, nearest ? nearest->distance : maxDistance)) {
            nearest = hit;
        }
    }
    return nearest;
}

std::vector<Collider*> Physics::ActiveColliders() {
    std::vector<Collider*> colliders = FindComponents<Collider>();
    // Cast dereferences the shape, so a collider without one must not get through.
    std::erase_if(colliders,
                  [](Collider* collider) { return !collider->Enabled() || !collider->Shape(); });
    return colliders;
}

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<Collider>().Add<BoxCollider>().Add<SphereCollider>().Add<MeshCollider>();
    types.Add<RigidBody>().Add<CharacterController>();
}

}
