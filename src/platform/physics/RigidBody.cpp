/*
 * Runs rigid body physics by copying the scene into a Bullet world, stepping it and copying the
 * results back. Activating a RigidBody asks for the Simulation, whose constructor enters Step in
 * the fixed-step stage. Step surveys the scene for the recipes it wants, drops solids that no
 * longer match, fills the rest through Read, steps the world and ends with Write. Velocities and
 * pending forces live in RigidBody, so a solid can be thrown away and rebuilt between steps
 * without losing them.
 */
#include "platform/physics/RigidBody.h"

#include "platform/base/RuntimeLocal.h"
#include "platform/physics/CollisionShape.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <btBulletDynamicsCommon.h>

#include <map>

namespace orvanta::platform {

/// Mirrors the scene's solids for the solver. It exists from the first rigid body on, and the scene
/// stays the truth: each step reads poses and velocities from it and writes them back.
class Simulation final : public Object {
public:
    Simulation() { Runtime::Stage(FrameStage::FixedStep).Add(this, &Simulation::Step); }

private:
    static constexpr float kGravity = 9.81f;

    /// What a solid is made of. It is built anew when any of this changes.
    struct Recipe {
        // Shared ownership keeps the shapes alive while the compound holds plain pointers to them.
        std::vector<std::shared_ptr<CollisionShape>> shapes;
        /// 0 for what does not move by itself.
        float mass = 0.0f;

        // Shapes compare by pointer, so a collider's new shape object counts as a change even if
        // its size is the same.
        bool operator==(const Recipe&) const = default;
    };

    // The world keeps a pointer to the body, and the body one to the compound, so a Solid must
    // stay at one address. The nodes of std::map see to that.
    struct Solid {
        Solid(btDynamicsWorld& owner, Recipe made);
        ~Solid() { world.removeRigidBody(&body); }

        btDynamicsWorld& world;
        Recipe recipe;
        btCompoundShape compound;
        btRigidBody body{0.0f, nullptr, &compound};
    };

    static RigidBody* BodyOf(const SceneObject& object);
    static std::map<int, std::pair<SceneObject*, Recipe>> Survey();
    static void Read(const SceneObject& object, btRigidBody& solid);
    static void Write(SceneObject& object, const btRigidBody& solid);
    void Step();

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    // Declared after the parts it points to and before the solids. Destruction runs in reverse, so
    // the solids can still take their bodies out of a living world.
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    /// By the number of their object.
    std::map<int, Solid> _solids;
};

Simulation::Solid::Solid(btDynamicsWorld& owner, Recipe made)
    : world(owner), recipe(std::move(made)) {
    for (const auto& part : recipe.shapes) {
        compound.addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(part->offset)),
                               part->shape.get());
    }
    btVector3 inertia(0, 0, 0);
    // Bullet treats mass 0 as static, with no inertia. An empty compound has no extent to work an
    // inertia out from.
    if (recipe.mass > 0.0f && !recipe.shapes.empty()) {
        compound.calculateLocalInertia(recipe.mass, inertia);
    }
    body.setMassProps(recipe.mass, inertia);
    // A sleeping body would not be moved by the velocity and force that Read sets, since setting
    // them does not wake it.
    body.setActivationState(DISABLE_DEACTIVATION);
    // Must follow setMassProps, because Bullet sorts static from moving bodies by their mass as
    // they are added.
    world.addRigidBody(&body);
}

// Gives the object's body only if the solver is to move it. Otherwise the result is null, and the
// object's colliders, if any, act as fixed obstacles.
RigidBody* Simulation::BodyOf(const SceneObject& object) {
    RigidBody* body = object.GetComponent<RigidBody>();
    return body && body->Enabled() && !body->IsKinematic() && body->Mass() > 0.0f ? body : nullptr;
}

std::map<int, std::pair<SceneObject*, Simulation::Recipe>> Simulation::Survey() {
    std::map<int, std::pair<SceneObject*, Recipe>> solids;
    // Finds or creates the object's entry, so several colliders on one object end up in a single
    // recipe.
    const auto recipeOf = [&](SceneObject& object) -> Recipe& {
        return solids.try_emplace(object.InstanceId(), &object, Recipe()).first->second.second;
    };
    for (RigidBody* body : FindComponents<RigidBody>()) {
        if (BodyOf(body->Owner()) == body) {
            recipeOf(body->Owner()).mass = body->Mass();
        }
    }
    // With nothing to move, the fixed colliders are not gathered either, and Step then drops all
    // its solids.
    if (solids.empty()) {
        return solids;
    }
    for (Collider* collider : Physics::ActiveColliders()) {
        const RigidBody* body = collider->Owner().GetComponent<RigidBody>();
        // A concave shape, such as a triangle mesh, can stand still but is left out of a moving
        // object, as Bullet does not support moving ones.
        const bool canTakePart = !BodyOf(collider->Owner()) || collider->Shape()->shape->isConvex();
        // A moving body that does not detect collisions already has its entry from the first loop,
        // so it still falls, with no shapes.
        if (canTakePart && (!body || body->DetectCollisions())) {
            recipeOf(collider->Owner()).shapes.push_back(collider->Shape());
        }
    }
    return solids;
}

void Simulation::Read(const SceneObject& object, btRigidBody& solid) {
    solid.setCenterOfMassTransform(PoseOf(object.GetTransform()));
    if (RigidBody* body = BodyOf(object)) {
        // Set per body and after the solid has joined the world, since joining gives a body the
        // world's own gravity.
        solid.setGravity(ToBullet(body->UseGravity() ? -kGravity * kUp : Vector3()));
        solid.setAngularFactor(body->FreezeRotation() ? 0.0f : 1.0f);
        solid.setLinearVelocity(ToBullet(body->_velocity));
        solid.setAngularVelocity(ToBullet(body->_spin));
        // Emptying the sum as it is taken makes an added force act in one step only.
        solid.applyCentralForce(ToBullet(std::exchange(body->_force, {})));
    }
}

void Simulation::Write(SceneObject& object, const btRigidBody& solid) {
    RigidBody* body = BodyOf(object);
    if (!body) {
        return;
    }
    body->_velocity = FromBullet(solid.getLinearVelocity());
    body->_spin = FromBullet(solid.getAngularVelocity());
    object.GetTransform().SetPosition(FromBullet(solid.getCenterOfMassPosition()));
    // A frozen rotation is left as the scene has it, which spares it rounding on the way through
    // the solver.
    if (!body->FreezeRotation()) {
        const btQuaternion turn = solid.getOrientation();
        // Here w comes first, while PoseOf passes it to Bullet last.
        object.GetTransform().SetRotation({turn.w(), turn.x(), turn.y(), turn.z()});
    }
}

void Simulation::Step() {
    const auto wanted = Survey();
    // A body whose mass goes from 1 to 2 fails the comparison, so its solid is removed here and
    // built anew below.
    std::erase_if(_solids, [&](const auto& entry) {
        const auto match = wanted.find(entry.first);
        return match == wanted.end() || match->second.second != entry.second.recipe;
    });
    for (const auto& [id, entry] : wanted) {
        Read(*entry.first, _solids.try_emplace(id, _world, entry.second).first->second.body);
    }
    // With 0 substeps, Bullet takes the whole delta as one step, with no clock or interpolation of
    // its own.
    _world.stepSimulation(Time::FixedDelta(), 0);
    for (const auto& [id, entry] : wanted) {
        Write(*entry.first, _solids.at(id).body);
    }
}

void RigidBody::Activated() {
    RuntimeLocal<Simulation>();
}

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    type.Field("Mass", &RigidBody::_mass)
        .Field("UseGravity", &RigidBody::_useGravity)
        .Field("Kinematic", &RigidBody::_kinematic)
        .Field("FreezeRotation", &RigidBody::_freezeRotation)
        .Field("DetectCollisions", &RigidBody::_detectCollisions)
        .Field("Velocity", &RigidBody::_velocity)
        .Handler("AddForce", &RigidBody::AddForce);
}

}
