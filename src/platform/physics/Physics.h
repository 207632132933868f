#pragma once

#include "platform/math/Geometry.h"
#include "platform/math/Scalar.h"
#include "platform/physics/Collider.h"

namespace orvanta::platform {

class TypeRegistry;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

/// Questions to the colliders of the loaded scenes, as they stand at the moment of the call.
class Physics {
public:
    static constexpr int kAllLayers = -1;

    /// The nearest hit among the layers whose bits are set. A box or sphere around the ray's origin
    /// is not hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             int layerMask = kAllLayers);

    /// Those that take part: active and enabled, with a shape.
    static std::vector<Collider*> ActiveColliders();
};

void RegisterPhysicsTypes(TypeRegistry& types);

}
