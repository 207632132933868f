#pragma once

// Private to the physics module: only its source files may include this.

#include "platform/base/Types.h"
#include "platform/scene/Transform.h"

#include <btBulletCollisionCommon.h>

#include <memory>

namespace orvanta::platform {

struct CollisionShape {
    /// What a mesh shape reads its triangles from.
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    /// From the object's position, along its axes.
    Vector3 offset;
};

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// The transform's place and rotation, moved along its own axes. Scale is part of the shapes.
inline btTransform PoseOf(const Transform& transform, Vector3 offset = {}) {
    const Quaternion turn = transform.Rotation();
    return btTransform({turn.x, turn.y, turn.z, turn.w},
                       ToBullet(transform.Position() + turn * offset));
}

}
