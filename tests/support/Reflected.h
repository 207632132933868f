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
/// each reference with what `pick` gives for the wanted type, each event with the listeners that
/// `wire` gives for it, and each bool, number, enum and text with what `constant` gives. A field
/// left empty by all is left out; a reference to an asset is filled with what `asset` gives, the
/// path of a file. A list gets one item, or in the component's own fields `listItems` items filled
/// one by one, a list of enums every value, and a list of records `bareItems` more items without
/// references, for code that fills in what a record leaves empty (one only where it differs from
/// the first).
struct Filling {
    std::function<std::optional<std::string>(const platform::Type& wanted)> pick;
    std::function<std::optional<platform::Json>(const platform::Type& event)> wire;
    std::function<platform::Json(const platform::Type& constant)> constant;
    std::function<std::optional<std::string>(const platform::Type& asset)> asset;
    std::size_t bareItems = 1;
    std::size_t listItems = 1;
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
    /// A value that makes a component do its work: true, a size of 2, a short text, every flag of
    /// a flags enum. Half of what ConstantFor gives is this, so that calls match what fields hold.
    platform::Json UsualFor(const platform::Type& type);
    /// The usual value, but a count large enough that work done once per item, row or column adds
    /// up: what goes wrong once a cell shows only with many.
    platform::Json ManyFor(const platform::Type& type);
    /// How many items without references a list of records gets with many.
    static constexpr std::size_t kManyItems = 20;

    /// Which values calls get: the usual ones only, the usual ones with large counts and long
    /// lists of records, any that content likes to write, or the usual ones with every number at
    /// an extreme.
    enum class Values { Usual, Many, Any, Huge, HugeNegative, Zero };

    /// For a number, the extreme of the values, as near to it as the type can hold.
    static platform::Json ExtremeFor(const platform::Type& type, Values values);

    /// Calls a handler of the target with values that fit its parameters; a reference gets what
    /// `pick` gives for its type, and an asset a new one. What the call throws is dropped, as the
    /// event that would have made it logs it. False when a parameter has no value to give.
    using PickObject = std::function<platform::Object*(const platform::Type& wanted)>;
    bool Call(platform::Object& target, const platform::Method& handler, const PickObject& pick,
              Values values = Values::Any);
    /// Writes a member as a wired call would, with a value that fits.
    bool Write(platform::Object& target, const platform::Member& member, const PickObject& pick,
               Values values = Values::Any);
    /// Raises an event member of the target as its component would, with values that fit.
    bool Raise(platform::Object& target, const platform::Member& event, const PickObject& pick,
               Values values = Values::Any);

private:
    std::optional<platform::Value> Fitting(const platform::Type& type, const PickObject& pick,
                                           Values values);
    /// Fills the values for the types, keeping them and their addresses; false when one has none.
    bool FitAll(const std::vector<platform::TypeGetter>& types, const PickObject& pick,
                Values values, std::vector<platform::Value>& kept,
                std::vector<const void*>& addresses);

    std::mt19937 _random;
    /// What a plain pointer in a value points to, until the call has been made.
    std::vector<Shared<platform::Asset>> _madeAssets;
};

}
