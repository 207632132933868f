#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <span>
#include <vector>

namespace orvanta::platform {

enum class Space { World, Self };

/// Where a scene object stands, and its place in the hierarchy. Angles are degrees.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return _scale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    /// Exact as long as nothing above is both rotated and unevenly scaled.
    Vector3 WorldScale() const;

    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }

    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Quaternion turn, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    /// Does nothing for a point at its own position.
    void LookAt(Vector3 point, Vector3 up = kUp);

    const Matrix4& LocalToWorld() const;
    /// A scale of 0 collapses its axis instead of giving NaN.
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Directions are turned, but not scaled.
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const;

    /// Differs from its last reading whenever the world placement may have changed since.
    std::uint64_t Revision() const;

    enum class Keep { WorldPlacement, LocalPlacement };

    Transform* Parent() const { return _parent; }
    /// Null makes it a root of the scene it is in; a persistent object stays persistent.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPlacement);
    /// The live list; copy it before changing the hierarchy on the way.
    const std::vector<Transform*>& Children() const {
        Tidy();
        return _children;
    }
    int ChildCount() const { return static_cast<int>(Children().size()); }
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    /// Puts each in turn last among its siblings, as SetSiblingIndex would, but rearranges each
    /// parent's children once, with one ChildrenChanged, so that sorting many costs one walk.
    static void MoveLast(std::span<Transform* const> transforms);
    /// Differs from its last reading whenever a child may have come, gone or moved since.
    std::uint64_t ChildrenRevision() const { return _childrenRevision; }
    /// True for itself too.
    bool IsBelow(const Transform& ancestor) const;
    /// The levels from its root down to it, both counted: 1 for a root.
    int Depth() const { return _depth; }
    /// A descendant by "Child/Grandchild", active or not; "**/" skips any number of levels.
    Transform* Find(std::string_view path) const;

    static void Describe(TypeBuilder<Transform>& type);

protected:
    /// For a transform that derives its position from something else: Moved is called after every
    /// SetLocalPosition and Reparented after every SetParent, active or not; StoreLocalPosition
    /// writes without calling back.
    virtual void Moved() {}
    virtual void Reparented(Keep) {}
    void StoreLocalPosition(Vector3 position);

private:
    friend class World;
    friend class Scene;
    friend class SceneBuilder;

    void Invalidate();
    /// Takes the children that were destroyed since the list was last read out of it.
    void Tidy() const;

    Vector3 _position;
    Quaternion _rotation;
    Vector3 _scale{1};
    Transform* _parent = nullptr;
    /// A destroyed child leaves in constant time: its place is taken out with those of the others
    /// the next time the list is read, so that many siblings destroyed one at a time cost one walk
    /// over it. Until then only reading it tidies it, and the memory of what was destroyed lasts
    /// until the world tidies every list at the frame's end.
    mutable std::vector<Transform*> _children;
    /// How many of the children have left and wait to be taken out.
    mutable int _childrenLeft = 0;
    /// Set when it left its parent's or its scene's list as it was destroyed.
    bool _left = false;
    int _depth = 1;
    std::uint64_t _childrenRevision = 0;

    mutable Matrix4 _localToWorld;
    mutable bool _stale = true;
    mutable std::uint64_t _revision = 0;
};

}
