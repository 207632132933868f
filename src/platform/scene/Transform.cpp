#include "platform/scene/Transform.h"

#include "platform/base/Log.h"
#include "platform/math/Rotation.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace orvanta::platform {

namespace {

Vector3 Reciprocal(Vector3 scale) {
    const auto reciprocal = [](float factor) { return factor != 0 ? 1 / factor : 0; };
    return {reciprocal(scale.x), reciprocal(scale.y), reciprocal(scale.z)};
}

}

void Transform::SetLocalPosition(Vector3 position) {
    StoreLocalPosition(position);
    Moved();
}

void Transform::StoreLocalPosition(Vector3 position) {
    if (std::exchange(_position, position) != position) {
        Invalidate();
    }
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation != _rotation) {
        _rotation = glm::normalize(rotation);
        Invalidate();
    }
}

Vector3 Transform::LocalEulerAngles() const {
    return ToEuler(_rotation);
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(FromEuler(degrees));
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(_scale, scale) != scale) {
        Invalidate();
    }
}

Vector3 Transform::Position() const {
    return LocalToWorld()[3];
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::EulerAngles() const {
    return ToEuler(Rotation());
}

void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(FromEuler(degrees));
}

Vector3 Transform::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Transform::Translate(Vector3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Quaternion turn, Space space) {
    if (space == Space::Self) {
        SetLocalRotation(_rotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    Rotate(turn, Space::World);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    if (point != Position()) {
        SetRotation(LookRotation(point - Position(), up));
    }
}

const Matrix4& Transform::LocalToWorld() const {
    if (_stale) {
        Matrix4 local = glm::scale(glm::mat4_cast(_rotation), _scale);
        local[3] = Vector4(_position, 1);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _stale = false;
        ++_revision;
    }
    return _localToWorld;
}

Matrix4 Transform::WorldToLocal() const {
    const Matrix4 unscaleAndUnturn =
        glm::scale(Matrix4(1), Reciprocal(_scale)) * glm::mat4_cast(glm::conjugate(_rotation));
    const Matrix4 local = glm::translate(unscaleAndUnturn, -_position);
    return _parent ? local * _parent->WorldToLocal() : local;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return LocalToWorld() * Vector4(local, 1);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return glm::conjugate(_rotation) * (inParent - _position) * Reciprocal(_scale);
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return glm::conjugate(Rotation()) * world;
}

std::uint64_t Transform::Revision() const {
    LocalToWorld();
    return _revision;
}

// Everything below a stale transform is stale too, so the walk can stop there.
void Transform::Invalidate() {
    if (std::exchange(_stale, true)) {
        return;
    }
    for (Transform* child : _children) {
        child->Invalidate();
    }
}

void Transform::SetParent(Transform* parent, Keep keep) {
    SceneObject& object = Owner();
    if (parent == _parent || object._dying) {
        return;
    }
    if (parent && (!parent->IsAlive() || parent->IsBelow(*this))) {
        return Log::Error("[Transform.SetParent] {} cannot go under {}", object.Path(),
                          parent->Owner().Path());
    }

    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    const Transform* oldParent = _parent;
    const bool wasInScene = object.GetScene() != nullptr;
    World& world = World::Instance();
    world.Move(object, parent, parent ? nullptr : object.GetScene());
    if (keep == Keep::WorldPlacement) {
        StoreLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
        SetRotation(rotation);
        SetLocalScale(parent ? scale * Reciprocal(parent->WorldScale()) : scale);
    }
    Reparented(keep);

    world.Refresh({&object});
    if (wasInScene) {
        for (const SceneObject* moved : object.Hierarchy()) {
            world.Notify(*moved, &Component::ParentChanged);
        }
    }
    for (const Transform* affected : {oldParent, static_cast<const Transform*>(parent)}) {
        if (affected) {
            world.Notify(affected->Owner(), &Component::ChildrenChanged);
        }
    }
}

int Transform::SiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    return static_cast<int>(std::ranges::find(_parent->_children, this) -
                            _parent->_children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    index = std::clamp(index, 0, _parent->ChildCount() - 1);
    if (index == SiblingIndex()) {
        return;
    }
    std::erase(_parent->_children, this);
    _parent->_children.insert(_parent->_children.begin() + index, this);
    World::Instance().Notify(_parent->Owner(), &Component::ChildrenChanged);
}

bool Transform::IsBelow(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsBelow(ancestor));
}

Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) {
        return const_cast<Transform*>(this);
    }
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (name == ".") {
        return Find(rest);
    }
    if (name == "..") {
        return _parent ? _parent->Find(rest) : nullptr;
    }

    const bool anyDepth = name == "**";
    Transform* found = anyDepth ? Find(rest) : nullptr;
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
        if (anyDepth || (*child)->Owner().Name() == name) {
            found = (*child)->Find(anyDepth ? path : rest);
        }
    }
    return found;
}

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Field("LocalPosition", &Transform::_position, &Transform::SetLocalPosition)
        .Field("LocalRotation", &Transform::_rotation, &Transform::SetLocalRotation)
        .Field("LocalScale", &Transform::_scale, &Transform::SetLocalScale)
        .Property("LocalEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("Position", &Transform::Position, &Transform::SetPosition)
        .Property("Rotation", &Transform::Rotation, &Transform::SetRotation)
        .Property("EulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles);
}

}
