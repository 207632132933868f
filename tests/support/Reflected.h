#pragma once

#include "platform/base/Json.h"
#include "platform/reflect/Value.h"
#include "platform/scene/SceneObject.h"

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace orvanta {

/// The registered components that a file can place, apart from the transforms.
const std::vector<const platform::Type*>& PlaceableComponents();

/// How a scene fills the fields of a component, and of the records and lists of records in it:
/// each reference with what `pick` gives for the wanted type, and each event with the listeners
/// that `wire` gives for it. A field left empty by both is left out; a list gets one item;
/// references to assets are never filled.
struct Filling {
    std::function<std::optional<std::string>(const platform::Type& wanted)> pick;
    std::function<std::optional<platform::Json>(const platform::Type& event)> wire;
};
/// Field name to value.
platform::Json::Members FilledFields(const platform::Type& component, const Filling& filling);

/// Whether a component of the type is one of the wanted type; a type's description need not name
/// each class that it derives from.
bool IsKin(const platform::Type& component, const platform::Type& wanted);
/// Whether a reference in a file to an object with a rectangle and these components can give the
/// wanted type.
bool CanGive(const std::vector<const platform::Type*>& components, const platform::Type& wanted);
/// What a reference to the object gives for the wanted type: the object itself, one of its
/// components, or null.
platform::Object* Give(platform::SceneObject* object, const platform::Type& wanted);

/// The list fields of a component, each with what empties it or puts one empty item in.
std::vector<std::pair<std::string, platform::Json>> ListRewrites(const platform::Type& component);

/// Dice for scenes: constants that content writes, and values that fit a handler's parameters.
class SceneDice {
public:
    explicit SceneDice(unsigned seed) : _random(seed) {}

    std::size_t Below(std::size_t limit) { return _random() % limit; }

    /// For a bool, a number, an enum or a text: one of the values that content likes to write.
    platform::Json ConstantFor(const platform::Type& type);

    /// Calls a handler of the target with values that fit its parameters; a reference gets what
    /// `pick` gives for its type, and an asset a new one. What the call throws is dropped, as the
    /// event that would have made it logs it. False when a parameter has no value to give.
    using PickObject = std::function<platform::Object*(const platform::Type& wanted)>;
    bool Call(platform::Object& target, const platform::Method& handler, const PickObject& pick);
    /// Writes a member as a wired call would, with a value that fits.
    bool Write(platform::Object& target, const platform::Member& member, const PickObject& pick);

private:
    std::optional<platform::Value> Fitting(const platform::Type& type, const PickObject& pick);

    std::mt19937 _random;
    /// What a plain pointer in a value points to, until the call has been made.
    std::vector<Shared<platform::Asset>> _madeAssets;
};

}
