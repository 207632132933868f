#include "app/AppTypes.h"
#include "platform/reflect/Property.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/reflect/Value.h"
#include "platform/reflect/Wiring.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "support/Mutator.h"
#include "support/Operated.h"
#include "support/Reflected.h"
#include "support/SceneWatch.h"

namespace orvanta {
namespace {

using namespace platform;

/// A handler or writable property, which scene data may wire an event to.
struct Callable {
    std::string name;
    std::vector<const Type*> parameters;
};

std::vector<Callable> CallablesOf(const Type& type) {
    std::vector<Callable> callables;
    for (const Method& handler : type.handlers) {
        Callable& callable = callables.emplace_back(handler.name);
        for (const TypeGetter parameter : handler.parameters) {
            callable.parameters.push_back(&parameter());
        }
    }
    for (const Member& member : type.members) {
        if (member.CanWrite() && member.type().kind != TypeKind::Event) {
            callables.push_back({member.name, {&WrittenType(member)}});
        }
    }
    return callables;
}

bool TakesPayload(const Callable& callable, const std::vector<TypeGetter>& payload) {
    if (callable.parameters.empty()) {
        return true;
    }
    if (callable.parameters.size() != payload.size()) {
        return false;
    }
    for (std::size_t i = 0; i < payload.size(); ++i) {
        if (!ConversionCost(payload[i](), *callable.parameters[i])) {
            return false;
        }
    }
    return true;
}

bool TakesConstant(const Callable& callable) {
    static constexpr TypeKind kWritable[] = {TypeKind::Bool, TypeKind::Integer, TypeKind::Real,
                                             TypeKind::Text, TypeKind::Enum};
    return callable.parameters.size() == 1 &&
           std::ranges::count(kWritable, callable.parameters[0]->kind) == 1;
}

/// Two objects, "It" and its neighbour "Next", on a canvas "Ui", with a few random components
/// each, as a seed decides. Their events are wired to calls of each other, some of which empty
/// lists, and their references name the object itself, its parent or the neighbour, so that
/// references close rings where both objects have a component of one type. Once playing, they
/// are poked as content would: through any handler or member of a placed component.
class RandomScene {
public:
    explicit RandomScene(unsigned seed) : _dice(seed) {
        const auto& components = PlaceableComponents();
        _objects.push_back({"It", {}});
        _objects.push_back({"Next", {}});
        for (std::size_t count = 2 + _dice.Below(3); _objects[0].parts.size() < count;) {
            Add(_objects[0], *components[_dice.Below(components.size())]);
        }
        for (std::size_t count = 1 + _dice.Below(2); _objects[1].parts.size() < count;) {
            // Half of the neighbour's components are of a type that "It" has, for rings.
            const auto& mine = _objects[0].parts;
            Add(_objects[1], _dice.Below(2) == 0 ? *mine[_dice.Below(mine.size())].type
                                                 : *components[_dice.Below(components.size())]);
        }
        for (Placed& object : _objects) {
            object.parts.push_back(
                {&TypeOf<SceneObject>(), "", CallablesOf(TypeOf<SceneObject>())});
        }
    }

    std::string File() {
        Json::Array children;
        for (const Placed& object : _objects) {
            Json::Members components;
            for (const Part& part : object.parts) {
                if (!part.name.empty()) {
                    components.emplace_back(part.name, Fields(object, part));
                }
            }
            children.push_back(Json::Members{{"name", object.name},
                                             {"rect", Json::Members{}},
                                             {"components", std::move(components)}});
        }
        return fmt::format(R"([{{"name": "Ui", "rect": {{}}, "components": {{"Canvas": {{}}}},
            "children": {}}}])",
                           Json(std::move(children)).Dump());
    }

    /// Calls each handler, and raises each event, of each placed component once, with values that
    /// match what the fields hold where the dice say so.
    void CallEverything() {
        for (const Placed& object : _objects) {
            for (const Part& part : object.parts) {
                for (const Method& handler : part.type->handlers) {
                    if (Object* target = Give(FindObject(object.name), *part.type)) {
                        _dice.Call(*target, handler, Picker());
                    }
                }
                for (const Member& member : part.type->members) {
                    if (Object* target = Give(FindObject(object.name), *part.type)) {
                        _dice.Raise(*target, member, Picker());
                    }
                }
            }
        }
    }

    /// Calls a handler or writes a member of a random part of either object.
    void Poke() {
        const Placed& object = _objects[_dice.Below(_objects.size())];
        const Part& part = object.parts[_dice.Below(object.parts.size())];
        SceneObject* holder = FindObject(object.name);
        Object* target = Give(holder, *part.type);
        if (!target) {
            // The wiring may have switched it off, destroyed it or loaded another scene.
            return;
        }
        const std::size_t handlers = part.type->handlers.size();
        const std::size_t at = _dice.Below(handlers + part.type->members.size());
        const SceneDice::PickObject pick = Picker();
        if (at < handlers) {
            _dice.Call(*target, part.type->handlers[at], pick);
        } else if (const Member& member = part.type->members[at - handlers];
                   member.CanWrite() && member.type().kind != TypeKind::Event) {
            _dice.Write(*target, member, pick);
        }
    }

private:
    /// The object itself, its neighbour or their parent, as the dice say.
    SceneDice::PickObject Picker() {
        return [this](const Type& wanted) -> Object* {
            static const char* const kObjects[] = {"It", "Next", "Ui"};
            return Give(FindObject(kObjects[_dice.Below(std::size(kObjects))]), wanted);
        };
    }

    struct Part {
        const Type* type;
        /// Empty for the object itself.
        std::string name;
        std::vector<Callable> callables;
    };
    struct Placed {
        std::string name;
        std::vector<Part> parts;
    };

    void Add(Placed& object, const Type& type) {
        if (std::ranges::count(object.parts, &type, &Part::type) == 0) {
            object.parts.push_back(
                {&type, TypeRegistry::Instance().NameOf(type), CallablesOf(type)});
        }
    }

    /// How one object names another, or itself.
    std::string Reference(const Placed& from, const Placed& to) const {
        return &from == &to ? "." : to.name;
    }

    Json::Members Fields(const Placed& object, const Part& part) {
        Filling filling;
        filling.wire = [&](const Type& event) -> std::optional<Json> {
            if (_dice.Below(2) == 0) {
                return std::nullopt;
            }
            return Listeners(object, part, event.payload);
        };
        if (_dice.Below(3) != 0) {
            filling.pick = [&](const Type& wanted) { return Reference(object, wanted); };
        }
        if (_dice.Below(3) != 0) {
            filling.constant = [&](const Type& constant) { return _dice.ConstantFor(constant); };
        }
        return FilledFields(*part.type, filling);
    }

    /// The object itself, its parent or its neighbour, or else nothing.
    std::optional<std::string> Reference(const Placed& from, const Type& wanted) {
        std::vector<std::string> candidates;
        for (const Placed& other : _objects) {
            std::vector<const Type*> types;
            for (const Part& part : other.parts) {
                types.push_back(part.type);
            }
            if (CanGive(types, wanted)) {
                candidates.push_back(Reference(from, other));
            }
        }
        if (TypeOf<SceneObject>().IsA(wanted) || TypeOf<Canvas>().IsA(wanted) ||
            TypeOf<RectTransform>().IsA(wanted)) {
            candidates.push_back("..");
        }
        if (candidates.empty() || _dice.Below(4) == 0) {
            return std::nullopt;
        }
        return candidates[_dice.Below(candidates.size())];
    }

    Json Listeners(const Placed& object, const Part& source,
                   const std::vector<TypeGetter>& payload) {
        Json::Array listeners;
        for (std::size_t count = 1 + _dice.Below(2); count > 0; --count) {
            // Half of the calls go back to the part whose event it is, where loops are likeliest.
            const Placed& to =
                _dice.Below(3) == 0 ? _objects[_dice.Below(_objects.size())] : object;
            const Part& target = _dice.Below(2) == 0 && &to == &object
                                     ? source
                                     : to.parts[_dice.Below(to.parts.size())];
            const std::string reference =
                Reference(object, to) + (target.name.empty() ? "" : ":" + target.name);
            if (const auto rewrites = ListRewrites(*target.type);
                !rewrites.empty() && _dice.Below(4) == 0) {
                // A listener that empties a list which its owner may be going through.
                const auto& [list, value] = rewrites[_dice.Below(rewrites.size())];
                listeners.push_back(
                    Json::Members{{"to", reference}, {"call", list}, {"with", value}});
                continue;
            }
            const bool withConstant = _dice.Below(3) == 0;
            std::vector<const Callable*> fitting;
            for (const Callable& callable : target.callables) {
                if (withConstant ? TakesConstant(callable) : TakesPayload(callable, payload)) {
                    fitting.push_back(&callable);
                }
            }
            if (fitting.empty()) {
                continue;
            }
            const Callable& callable = *fitting[_dice.Below(fitting.size())];
            Json::Members listener{{"to", reference}, {"call", callable.name}};
            if (withConstant) {
                listener.emplace_back("with", _dice.ConstantFor(*callable.parameters[0]));
            }
            listeners.emplace_back(std::move(listener));
        }
        return listeners;
    }

    SceneDice _dice;
    std::vector<Placed> _objects;
};

/// Plays small scenes of randomly wired and referenced components, long enough for a loop
/// through frame waits to show. Errors may be logged, but nothing may crash or hang.
class RandomlyWired : public Operated<>, public testing::WithParamInterface<unsigned> {
protected:
    static constexpr int kScenes = 100;
    static constexpr int kPokes = 8;
    static constexpr int kFramesAPoke = 8;

    RandomlyWired() : Operated<>(RegisterAppTypes) {}
};

TEST_P(RandomlyWired, NoWiringCrashesOrHangsTheApp) {
    SceneWatch watch;
    for (int i = 0; i < kScenes; ++i) {
        const unsigned seed = GetParam() * kScenes + i;
        RandomScene scene(seed);
        const std::string json = scene.File();
        const std::string description = fmt::format("seed {}: {}", seed, json);
        SCOPED_TRACE(description);
        watch.Begin(description);
        Load(json);
        Step(3);
        scene.CallEverything();
        Step(kFramesAPoke);
        for (int poke = 0; poke < kPokes; ++poke) {
            scene.Poke();
            Step(kFramesAPoke);
        }
        TapAt({640, 360});
        watch.End();
        log.TakeErrors();
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomlyWired, testing::Range(0u, MutationRounds(16)),
                         [](const auto& test) { return fmt::format("Scenes{}", test.param); });

/// Found by the random scenes: lifecycle hooks whose wiring switches the object and the component
/// off and on, while a delayed entry switches the object on again, call each other through the
/// platform's switching rather than through wiring alone, and ran the stack out at once.
class SwitchingLoop : public Operated<> {
protected:
    SwitchingLoop() : Operated<>(RegisterAppTypes) {}
};

TEST_F(SwitchingLoop, HooksThatSwitchEachOtherWithoutEndAreCutWithOneError) {
    Load(R"([{"name": "Ui", "rect": {}, "components": {"Canvas": {}}, "children": [
        {"name": "It", "rect": {}, "components": {
            "UIToolTipRenderer": {"_tooltipCanvas": "..", "_templateToolTipDisplay": ".."},
            "UIPanelMessages": {}}},
        {"name": "Next", "rect": {}, "components": {"UIToolTipRenderer": {"_tooltipCanvas": ".."},
            "LifecycleEvent": {
                "_onFirstUpdate": [{"to": ".:LifecycleEvent", "call": "Enabled", "with": true},
                    {"to": ".:LifecycleEvent", "call": "OnCustom"}],
                "_onActivate": [{"to": ".:LifecycleEvent", "call": "Enabled", "with": false},
                    {"to": ".:LifecycleEvent", "call": "Enabled", "with": true}],
                "_onActivateDelayed": [{"_onEvent": [{"to": ".:LifecycleEvent", "call": "OnCustom"},
                    {"to": ".:UIToolTipRenderer", "call": "HideToolTip"}]}],
                "_onDeactivate": [{"to": ".", "call": "Active", "with": false}],
                "_onCustom": [{"to": "It:UIToolTipRenderer", "call": "HideToolTip"},
                    {"to": ".:UIToolTipRenderer", "call": "HideToolTip"}]}}}]}])");
    Step(3);
    EXPECT_THAT(log.TakeErrors(),
                testing::Contains(testing::HasSubstr("deep inside the hooks of other switchings")));
}

}
}
