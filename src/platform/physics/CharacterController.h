#pragma once

#include "platform/scene/Component.h"

namespace orvanta::platform {

class Collider;

struct CharacterHit {
    Collider* collider = nullptr;
    Vector3 normal;
    /// A unit vector.
    Vector3 moveDirection;
};

/// A component that also derives from this hears of what its object's character runs into.
class CharacterHitListener {
public:
    virtual void HandleCharacterHit(const CharacterHit& hit) = 0;

protected:
    ~CharacterHitListener() = default;
};

/// An upright capsule that stands on its object's position and slides along what is in its way.
class CharacterController final : public Component {
public:
    void Move(Vector3 motion);

    static void Describe(TypeBuilder<CharacterController>& type);

private:
    /// The first hit, and the share of the motion that is free before it.
    std::optional<std::pair<CharacterHit, float>> Sweep(Vector3 motion) const;

    float _radius = 0.3f;
    float _height = 1.8f;
    /// The capsule starts this far up, so the floor and low steps are not in its way.
    float _stepHeight = 0.2f;
};

}
