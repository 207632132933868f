/*
 * Moves an upright capsule through the active colliders by sweep and slide. Move asks Sweep for
 * the nearest obstacle, goes up to it, turns the rest of the motion along its surface and tries
 * again, telling the hit listeners on the object after each contact.
 */
#include "platform/physics/CharacterController.h"

#include "platform/math/Vectors.h"
#include "platform/physics/CollisionShape.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta::platform {
namespace {

constexpr int kMostSlides = 3;
/// The gap that is left to a surface, so that the next sweep does not start inside it.
constexpr float kSkin = 0.01f;

}

void CharacterController::Move(Vector3 motion) {
    // What is left after the third contact is dropped, as is a motion too short to have a
    // direction.
    for (int slide = 0; slide < kMostSlides && Normalized(motion) != Vector3(); ++slide) {
        const auto blocked = Sweep(motion);
        if (!blocked) {
            GetTransform().Translate(motion, Space::World);
            return;
        }
        const auto& [hit, free] = *blocked;
        GetTransform().Translate(motion * free + hit.normal * kSkin, Space::World);
        // Takes out the part that points into the surface and keeps the share not yet travelled.
        // Motion (1, 0, -1) against normal (0, 0, 1) with 0.25 free leaves (0.75, 0, 0).
        motion = (motion - hit.normal * glm::dot(motion, hit.normal)) * (1.0f - free);
        // Listeners run after the transform has moved, and may be called up to three times in one
        // Move.
        for (CharacterHitListener* listener : Owner().GetComponents<CharacterHitListener>()) {
            listener->HandleCharacterHit(hit);
        }
    }
}

std::optional<std::pair<CharacterHit, float>> CharacterController::Sweep(Vector3 motion) const {
    // At least two radii, so the capsule's straight part is not negative. The defaults give 1.8 -
    // 0.2 = 1.6 m, a straight part of 1 m and a centre 1 m above the position.
    const float length = std::max(_height - _stepHeight, 2.0f * _radius);
    const btCapsuleShape capsule(_radius, length - 2.0f * _radius);
    const Vector3 center = GetTransform().Position() + kUp * (_stepHeight + length / 2);
    const btTransform from(btQuaternion::getIdentity(), ToBullet(center));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(center + motion));

    std::optional<std::pair<CharacterHit, float>> first;
    for (Collider* collider : Physics::ActiveColliders()) {
        // Colliders under the character's own object would block it.
        if (collider->GetTransform().IsBelow(GetTransform())) {
            continue;
        }
        const CollisionShape& shape = *collider->Shape();
        btCollisionObject object;
        btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionWorld::objectQuerySingle(&capsule, from, to, &object, shape.shape.get(),
                                            PoseOf(collider->GetTransform(), shape.offset), result,
                                            0.0f);
        // Each collider is swept on its own, so the nearest hit is picked here; on a tie the
        // earlier one stays.
        if (result.hasHit() && (!first || result.m_closestHitFraction < first->second)) {
            first = {{collider, FromBullet(result.m_hitNormalWorld), Normalized(motion)},
                     result.m_closestHitFraction};
        }
    }
    return first;
}

void CharacterController::Describe(TypeBuilder<CharacterController>& type) {
    using Self = CharacterController;
    type.Field("Radius", &Self::_radius)
        .Field("Height", &Self::_height)
        .Field("StepHeight", &Self::_stepHeight)
        .Handler("Move", &Self::Move);
}

}
