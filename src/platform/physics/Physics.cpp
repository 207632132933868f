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

std::optional<RaycastHit> Cast(Collider& collider, const Ray& ray, float maxDistance) {
    // Only the stretch that crosses the bounds is tested, which keeps a long ray precise.
    const Bounds tight = collider.WorldBounds();
    const Bounds bounds{tight.min - kBoundsMargin, tight.max + kBoundsMargin};
    const std::optional<float> entry = bounds.Raycast(ray);
    if (!entry || !(*entry < maxDistance)) {
        return std::nullopt;
    }
    const float exit = std::min(*entry + glm::length(bounds.Size()), maxDistance);
    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.PointAt(*entry)));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.PointAt(exit)));

    const CollisionShape& shape = *collider.Shape();
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, shape.shape.get(),
                                    PoseOf(collider.GetTransform(), shape.offset), result);
    if (!result.hasHit()) {
        return std::nullopt;
    }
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
    std::erase_if(colliders,
                  [](Collider* collider) { return !collider->Enabled() || !collider->Shape(); });
    return colliders;
}

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<Collider>().Add<BoxCollider>().Add<SphereCollider>().Add<MeshCollider>();
    types.Add<RigidBody>().Add<CharacterController>();
}

}
