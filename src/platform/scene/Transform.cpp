/*
 * Keeps the tree of transforms and works out world placement from local position, rotation and
 * scale. A change marks the transform and everything below it stale, and LocalToWorld works the
 * matrices out again when they are next read. Setters of world values convert into the parent's
 * space and then use the local setters. Changes to the tree go through World::Move, with
 * components told afterwards through Notify. Destroyed children stay listed until Tidy, so code
 * that works on the child list itself tidies it first.
 */
#include "platform/scene/Transform.h"

#include "platform/base/Log.h"
#include "platform/math/Rotation.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Cloner.h"
#include "platform/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace orvanta::platform {

namespace {

// A factor of 0 gives 0 instead of infinity, so points stay finite along a flattened axis: (2, 0,
// 4) gives (0.5, 0, 0.25).
Vector3 Reciprocal(Vector3 scale) {
    const auto reciprocal = [](float factor) { return factor != 0 ? 1 / factor : 0; };
    return {reciprocal(scale.x), reciprocal(scale.y), reciprocal(scale.z)};
}

}

// Moved is called even when the position is the same. SetParent uses StoreLocalPosition, which
// leaves that call out.
void Transform::SetLocalPosition(Vector3 position) {
    StoreLocalPosition(position);
    Moved();
}

void Transform::StoreLocalPosition(Vector3 position) {
    // Storing an equal value keeps the matrices fresh, so Revision does not rise for it.
    if (std::exchange(_position, position) != position) {
        Invalidate();
    }
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation != _rotation) {
        // Kept at unit length, because the conjugate serves as the inverse throughout, which holds
        // for unit quaternions only.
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
    // Under a parent at x 10 with scale 2 and no turn, world x 14 becomes local x 2.
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

// The walks up the hierarchy loop rather than recurse, as trees may be deep.
Quaternion Transform::Rotation() const {
    Quaternion rotation = _rotation;
    for (const Transform* above = _parent; above; above = above->_parent) {
        rotation = above->_rotation * rotation;
    }
    return rotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is the parent's times the local one, so the parent's is undone from the left.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::EulerAngles() const {
    return ToEuler(Rotation());
}

void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(FromEuler(degrees));
}

Vector3 Transform::WorldScale() const {
    // Multiplies axis by axis, whatever the turns between the levels.
    Vector3 scale = _scale;
    for (const Transform* above = _parent; above; above = above->_parent) {
        scale *= above->_scale;
    }
    return scale;
}

void Transform::Translate(Vector3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Quaternion turn, Space space) {
    if (space == Space::Self) {
        // A turn multiplied on the right goes about the transform's own axes; one on the left, as
        // below, goes about the world's.
        SetLocalRotation(_rotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    // Turns the arm from the point to the transform, then the transform itself by as much, so it
    // keeps the same side to the point. Half a turn about y around the origin takes (1, 0, 0) to
    // (-1, 0, 0).
    SetPosition(point + turn * (Position() - point));
    Rotate(turn, Space::World);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    // At the point itself there is no direction to look in, so the rotation stays.
    if (point != Position()) {
        SetRotation(LookRotation(point - Position(), up));
    }
}

// A fresh transform has fresh ones above it, so only the stale run from here up is worked out, from
// its top down.
const Matrix4& Transform::LocalToWorld() const {
    if (!_stale) {
        return _localToWorld;
    }
    std::vector<const Transform*> stale;
    for (const Transform* each = this; each && each->_stale; each = each->_parent) {
        stale.push_back(each);
    }
    for (auto each = stale.rbegin(); each != stale.rend(); ++each) {
        const Transform& next = **each;
        // Gives rotation times scale; the position then goes into the last column, so a point is
        // scaled, turned and moved, in that order.
        Matrix4 local = glm::scale(glm::mat4_cast(next._rotation), next._scale);
        local[3] = Vector4(next._position, 1);
        // The parent's matrix can be read directly: it was fresh already or was worked out one
        // turn earlier in this loop.
        next._localToWorld = next._parent ? next._parent->_localToWorld * local : local;
        next._stale = false;
        // Counts workings out, not setter calls: three changes between two reads raise it by one.
        ++next._revision;
    }
    return _localToWorld;
}

Matrix4 Transform::WorldToLocal() const {
    Matrix4 worldToLocal(1);
    for (const Transform* each = this; each; each = each->_parent) {
        // The inverse is built level by level, from here up to the root. Inverting LocalToWorld
        // would fail with a scale factor of 0, as such a matrix has no inverse.
        const Matrix4 unscaleAndUnturn = glm::scale(Matrix4(1), Reciprocal(each->_scale)) *
                                         glm::mat4_cast(glm::conjugate(each->_rotation));
        worldToLocal = worldToLocal * glm::translate(unscaleAndUnturn, -each->_position);
    }
    return worldToLocal;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return LocalToWorld() * Vector4(local, 1);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The root's placement has to be undone first, so the line is gathered going up and then gone
    // through in reverse. Each level takes off the position, then the turn, then the scale.
    std::vector<const Transform*> line;
    for (const Transform* each = this; each; each = each->_parent) {
        line.push_back(each);
    }
    Vector3 point = world;
    for (auto each = line.rbegin(); each != line.rend(); ++each) {
        point = glm::conjugate((*each)->_rotation) * (point - (*each)->_position) *
                Reciprocal((*each)->_scale);
    }
    return point;
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return glm::conjugate(Rotation()) * world;
}

std::uint64_t Transform::Revision() const {
    // Called for its effect: a pending change is worked out first, so that the count includes it.
    LocalToWorld();
    return _revision;
}

// Everything below a stale transform is stale too, so the walk can stop there.
void Transform::Invalidate() {
    for (std::vector<Transform*> left{this}; !left.empty();) {
        Transform& next = *left.back();
        left.pop_back();
        // Marks and tests in one step. Stopping at a stale transform is right because LocalToWorld
        // never freshens one without freshening those above it.
        if (!std::exchange(next._stale, true)) {
            const std::vector<Transform*>& children = next.Children();
            left.insert(left.end(), children.begin(), children.end());
        }
    }
}

void Transform::Tidy() const {
    if (_childrenLeft > 0) {
        std::erase_if(_children, [](const Transform* child) { return child->_left; });
        _childrenLeft = 0;
    }
}

void Transform::SetParent(Transform* parent, Keep keep) {
    SceneObject& object = Owner();
    if (parent == _parent || object._dying) {
        return;
    }
    // IsBelow counts the transform itself, so this refuses a move under itself as well as under a
    // descendant. Either would close the tree into a ring, and the walks up to the root would
    // never end.
    if (parent && (!parent->IsAlive() || parent->IsBelow(*this))) {
        return Log::Error("[Transform.SetParent] {} cannot go under {}", object.Path(),
                          parent->Owner().Path());
    }
    World& world = World::Instance();
    // Only a move to a deeper place can nest too deep.
    if (parent && parent->_depth >= _depth &&
        !world.MayNest(Cloner::ExtentOf(object).height, parent, [&](std::string_view why) {
            Log::Error("[Transform.SetParent] {}: {} does not go under {}, as {}", Acting::Name(),
                       object.Path(), parent->Owner().Path(), why);
        })) {
        return;
    }

    // Read before the move, as afterwards these walks would go through the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    const Transform* oldParent = _parent;
    // Also read before the move. An object that had no scene, such as one that Create has just
    // made, sends no ParentChanged.
    const bool wasInScene = object.GetScene() != nullptr;
    // Only a root carries a scene, so none is passed along with a parent. An object that becomes a
    // root stays in the scene it was in.
    world.Move(object, parent, parent ? nullptr : object.GetScene());
    if (keep == Keep::WorldPlacement) {
        // The position is set without Moved, as the rotation and scale are still to follow;
        // Reparented is called once all three are in place.
        StoreLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
        SetRotation(rotation);
        // World scale 6 under a parent of world scale 2 becomes local scale 3.
        SetLocalScale(parent ? scale * Reciprocal(parent->WorldScale()) : scale);
    }
    Reparented(keep);

    // Activity is settled for the new place before components hear of the move.
    world.Refresh({&object});
    if (wasInScene) {
        // Inactive descendants are included. The list is a copy, so a hook that changes the tree
        // does not disturb the loop.
        for (const SceneObject* moved : object.Hierarchy()) {
            world.Notify(*moved, &Component::ParentChanged);
        }
    }
    // The old parent hears first. Either is null when the object was a root or becomes one.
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
    const std::vector<Transform*>& siblings = _parent->Children();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    // With 4 children, 9 becomes 3 and -1 becomes 0. The upper end is never negative, as this
    // transform is itself one of the children.
    index = std::clamp(index, 0, _parent->ChildCount() - 1);
    // Sought from the end, where a child just added stands, and only the places between its old
    // and its new one shift.
    _parent->Tidy();
    std::vector<Transform*>& siblings = _parent->_children;
    // The base of a reverse iterator stands one past its element, hence the step back.
    const auto from = std::prev(std::ranges::find(siblings.rbegin(), siblings.rend(), this).base());
    const auto to = siblings.begin() + index;
    if (from == to) {
        return;
    }
    // In A B C D, moving D to 1 gives A D B C, and moving A to 2 gives B C A D.
    if (to < from) {
        std::rotate(to, from, std::next(from));
    } else {
        std::rotate(from, std::next(from), std::next(to));
    }
    // Raised before the hooks run, so that they see the new revision along with the new order.
    ++_parent->_childrenRevision;
    World::Instance().Notify(_parent->Owner(), &Component::ChildrenChanged);
}

// Ends with the order that moving each one last in turn would give, but rebuilds a parent's list
// once and notifies it at most once. With children A B C D, the moves B, A, B give C D A B.
void Transform::MoveLast(std::span<Transform* const> transforms) {
    // A later move of the same one undoes the earlier, so its last mention counts.
    std::unordered_map<const Transform*, std::size_t> lastMention;
    for (std::size_t place = 0; place < transforms.size(); ++place) {
        // Null entries and roots are passed over, as a root has no sibling order here.
        if (transforms[place] && transforms[place]->_parent) {
            lastMention[transforms[place]] = place;
        }
    }
    // Keeps parents in the order of their first counted child, which the unordered map would not,
    // so notifications come in a fixed order.
    std::vector<Transform*> parents;
    std::unordered_map<const Transform*, std::vector<Transform*>> movedBelow;
    for (std::size_t place = 0; place < transforms.size(); ++place) {
        Transform* moved = transforms[place];
        const auto mention = moved ? lastMention.find(moved) : lastMention.end();
        if (mention == lastMention.end() || mention->second != place) {
            continue;
        }
        std::vector<Transform*>& last = movedBelow[moved->_parent];
        if (last.empty()) {
            parents.push_back(moved->_parent);
        }
        last.push_back(moved);
    }
    for (Transform* parent : parents) {
        parent->Tidy();
        std::vector<Transform*> order;
        order.reserve(parent->_children.size());
        // Children that are not moved keep their order and come first; the moved ones follow.
        std::ranges::copy_if(parent->_children, std::back_inserter(order),
                             [&](const Transform* child) { return !lastMention.contains(child); });
        std::ranges::copy(movedBelow[parent], std::back_inserter(order));
        // Children that already stood last in this order cause neither a new revision nor a
        // notification.
        if (order != parent->_children) {
            parent->_children = std::move(order);
            ++parent->_childrenRevision;
            World::Instance().Notify(parent->Owner(), &Component::ChildrenChanged);
        }
    }
}

bool Transform::IsBelow(const Transform& ancestor) const {
    // Starts at this transform, so it counts as below itself.
    for (const Transform* each = this; each; each = each->_parent) {
        if (each == &ancestor) {
            return true;
        }
    }
    return false;
}

// "." and ".." are taken in a loop, as a path from content may hold any number of them; each call
// below goes one level down, so the calls nest no deeper than the tree.
Transform* Transform::Find(std::string_view path) const {
    // The search goes depth first through pairs of a transform and a place in the path, each at
    // most once: ".." and "**" can lead back to a pair seen before, and with siblings of one name
    // a search that went through each such way again would take time exponential in the path.
    struct Step {
        const Transform* at;
        std::size_t place;
        /// At `at` or below it, at any depth, as after "**".
        bool anyDepth;
        bool operator==(const Step&) const = default;
    };
    struct StepHash {
        std::size_t operator()(const Step& step) const {
            return std::hash<const void*>()(step.at) ^
                   (step.place * 2 + step.anyDepth) * 0x9e3779b9;
        }
    };
    // Answers the name at a place and where the next one starts: in "A/B", place 0 gives "A" and
    // 2, and place 2 gives "B" and 3, the end of the path.
    const auto segment = [&](std::size_t place) {
        const std::size_t slash = path.find('/', place);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        return std::pair{path.substr(place, end - place),
                         slash == std::string_view::npos ? path.size() : slash + 1};
    };
    // Names are matched against children, so this transform's own name is not part of the path. An
    // empty path gives this transform.
    std::vector<Step> waiting{{this, 0, false}};
    std::unordered_set<Step, StepHash> seen;
    while (!waiting.empty()) {
        const Step step = waiting.back();
        waiting.pop_back();
        if (!seen.insert(step).second) {
            continue;
        }
        if (step.anyDepth) {
            const std::vector<Transform*>& children = step.at->Children();
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                waiting.push_back({*child, step.place, true});
            }
            waiting.push_back({step.at, step.place, false});
            continue;
        }
        const Transform* at = step.at;
        std::size_t place = step.place;
        std::string_view name;
        std::size_t next = place;
        for (;; place = next) {
            // The path is used up, so this is the answer. A slash at the end changes nothing: "A/"
            // finds what "A" finds.
            if (place >= path.size()) {
                return const_cast<Transform*>(at);
            }
            std::tie(name, next) = segment(place);
            if (name == "..") {
                at = at->_parent;
                if (!at) {
                    break;
                }
            } else if (name != ".") {
                break;
            }
        }
        // ".." led above the root. Only this way is dropped; the others still waiting go on.
        if (!at) {
            continue;
        }
        if (name == "**") {
            waiting.push_back({at, next, true});
            continue;
        }
        const std::vector<Transform*>& children = at->Children();
        // Pushed in reverse, so the first of several siblings with one name is tried first. For
        // "Arm/Hand" with two children named Arm, the second is tried when the first has no Hand.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if ((*child)->Owner().Name() == name) {
                waiting.push_back({*child, next, false});
            }
        }
    }
    return nullptr;
}

void Transform::Describe(TypeBuilder<Transform>& type) {
    // The fields are read straight from the members but written through the setters, so that a
    // value set by reflection also marks the matrices stale.
    type.Field("LocalPosition", &Transform::_position, &Transform::SetLocalPosition)
        .Field("LocalRotation", &Transform::_rotation, &Transform::SetLocalRotation)
        .Field("LocalScale", &Transform::_scale, &Transform::SetLocalScale)
        .Property("LocalEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("Position", &Transform::Position, &Transform::SetPosition)
        .Property("Rotation", &Transform::Rotation, &Transform::SetRotation)
        .Property("EulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles);
}

}
