#include "app/AppTypes.h"
#include "platform/base/Folders.h"
#include "platform/bundle/BundleWriter.h"
#include "platform/reflect/Property.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/reflect/Value.h"
#include "platform/reflect/Wiring.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "resources/bundles/AssetBundleLoader.h"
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

/// Texts that name something in the scene itself: the scene, which is also loaded again, the
/// bundle whose one asset is a copy of "It", that asset, and the objects.
constexpr const char* kOwnNames[] = {"test", "It", "Next", "Place"};
constexpr const char* kBundle = "It";

/// Components that act by themselves, at their first update, at their steps or in their own
/// update, each with what it needs to do so. A scene has one in two cases, with its events wired.
constexpr const char* kDrivers[][2] = {{"LifecycleEvent", nullptr},
                                       {"LifecycleEventLite", nullptr},
                                       {"StartScreenFlow", "OptionModuleWaitTimer"},
                                       {"ContinousTimer", nullptr},
                                       {"SmoothFloat", nullptr}};
/// Components that do heavy work when called: loading scenes and copying bundle assets.
constexpr const char* kWorkers[] = {"SceneManagementMethods", "AssetBundleObject"};

bool IsTemplateField(const Member& member) {
    const Type& type = WrittenType(member);
    return member.IsField() && type.kind == TypeKind::Handle &&
           type.element().IsA(TypeOf<SceneObject>());
}

/// The placeable components with a field that names a scene object, which most copy.
const std::vector<const Type*>& Copiers() {
    static const std::vector<const Type*> kCopiers = [] {
        std::vector<const Type*> copiers;
        for (const Type* type : PlaceableComponents()) {
            if (std::ranges::any_of(type->members, &IsTemplateField)) {
                copiers.push_back(type);
            }
        }
        return copiers;
    }();
    return kCopiers;
}

const Type* Registered(const char* name) {
    return name ? TypeRegistry::Instance().Find(name) : nullptr;
}

/// Two objects, "It" and its neighbour "Next", in "Place" on a canvas "Ui", with a few random
/// components each, as a seed decides; one in three is a component that copies what a field names.
/// Half of the scenes add a component that acts by itself (a first update, a start-screen step, a
/// timer) and one that does heavy work (loads a scene, copies a bundle's asset, which is a copy of
/// "It"). Their events are wired to calls of each other, some of which empty lists and some of
/// which come twice, and their references name the object itself, its parent, its grandparent or
/// the neighbour, so that references close rings where both objects have a component of one type
/// and a template holds its own copier. Numbers are now and then huge. Once playing, they are
/// poked as content would, through any handler or member of a placed component, and switched off
/// and on again at random frames while their work runs.
class RandomScene {
public:
    explicit RandomScene(unsigned seed) : _dice(seed) {
        const auto& components = PlaceableComponents();
        const auto random = [&]() -> const Type& {
            const auto& from = _dice.Below(3) == 0 ? Copiers() : components;
            return *from[_dice.Below(from.size())];
        };
        _objects.push_back({"It", {}});
        _objects.push_back({"Next", {}});
        if (_dice.Below(2) == 0) {
            const auto& [driver, companion] = kDrivers[_dice.Below(std::size(kDrivers))];
            for (const char* name : {driver, companion}) {
                if (const Type* type = Registered(name)) {
                    Add(_objects[0], *type, Role::Driver);
                }
            }
            if (const Type* worker = Registered(kWorkers[_dice.Below(std::size(kWorkers))])) {
                Add(_objects[0], *worker, Role::Worker);
            }
        }
        for (std::size_t count = _objects[0].parts.size() + 2 + _dice.Below(3);
             _objects[0].parts.size() < count;) {
            Add(_objects[0], random());
        }
        for (std::size_t count = 1 + _dice.Below(2); _objects[1].parts.size() < count;) {
            // Half of the neighbour's components are of a type that "It" has, for rings.
            const auto& mine = _objects[0].parts;
            Add(_objects[1], _dice.Below(2) == 0 ? *mine[_dice.Below(mine.size())].type : random());
        }
        for (Placed& object : _objects) {
            object.parts.push_back(
                {&TypeOf<SceneObject>(), "", CallablesOf(TypeOf<SceneObject>())});
        }
    }

    std::string File() {
        Json::Array children;
        for (const Placed& object : _objects) {
            children.push_back(ObjectFile(object));
        }
        _itFile = children[0].Dump();
        return fmt::format(R"([{{"name": "Ui", "rect": {{}}, "components": {{"Canvas": {{}}}},
            "children": [{{"name": "Place", "rect": {{}}, "children": {}}}]}},
            {{"name": "Loader", "components": {{"AssetBundlePathSetLM": {{}},
                "AssetBundleLoader": {{"_assetBundlePathSet": "."}}}}}}])",
                           Json(std::move(children)).Dump());
    }

    /// Writes the bundle whose one asset is "It" as the file has it, so that a copier of that
    /// asset on "It" copies itself; only for a scene with a component that loads from bundles,
    /// since the writer waits for the disk.
    void WriteBundle() const {
        const auto loadsBundles = [](const Part& part) {
            return part.name.find("Bundle") != std::string::npos;
        };
        if (std::ranges::none_of(_objects[0].parts, loadsBundles)) {
            return;
        }
        platform::BundleWriter writer(platform::Folders::Data() / "content/assetbundles/android");
        writer.Add(kBundle, {{std::string("templates/") + kBundle + ".json", _itFile}});
        writer.Finish();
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

    /// Before a frame: now and then switches one of the objects or the bundle loader, or a
    /// component of one, off, and switches it on again one to four frames later.
    void Switch() {
        if (_switchedOff || _disabled) {
            if (--_framesOff == 0) {
                SwitchOn();
            }
            return;
        }
        if (_dice.Below(10) != 0) {
            return;
        }
        _framesOff = 1 + static_cast<int>(_dice.Below(4));
        static const char* const kSwitched[] = {"It", "Next", "Place", "Loader"};
        SceneObject* object = FindObject(kSwitched[_dice.Below(std::size(kSwitched))]);
        if (!object) {
            return;
        }
        std::vector<Component*> components = object->Components();
        std::erase_if(components, [](const Component* each) {
            return TypeOf<platform::Transform>().IsInstance(each);
        });
        if (_dice.Below(3) == 0 && !components.empty()) {
            _disabled = components[_dice.Below(components.size())];
            _disabled->SetEnabled(false);
        } else {
            _switchedOff = object;
            object->SetActive(false);
        }
    }

    void SwitchOn() {
        if (SceneObject* object = std::exchange(_switchedOff, nullptr)) {
            object->SetActive(true);
        }
        if (Component* component = std::exchange(_disabled, nullptr)) {
            component->SetEnabled(true);
        }
    }

private:
    /// The objects, their place and their canvas, as the dice say.
    SceneDice::PickObject Picker() {
        return [this](const Type& wanted) -> Object* {
            static const char* const kObjects[] = {"It", "Next", "Place", "Ui"};
            return Give(FindObject(kObjects[_dice.Below(std::size(kObjects))]), wanted);
        };
    }

    /// A driver acts by itself and a worker works hard when called: a driver's events are always
    /// wired, and call a worker in half of the cases.
    enum class Role { Plain, Driver, Worker };
    struct Part {
        const Type* type;
        /// Empty for the object itself.
        std::string name;
        std::vector<Callable> callables;
        Role role = Role::Plain;
    };
    struct Placed {
        std::string name;
        std::vector<Part> parts;
    };

    void Add(Placed& object, const Type& type, Role role = Role::Plain) {
        if (std::ranges::count(object.parts, &type, &Part::type) == 0) {
            object.parts.push_back(
                {&type, TypeRegistry::Instance().NameOf(type), CallablesOf(type), role});
        }
    }

    Json ObjectFile(const Placed& object) {
        Json::Members components;
        for (const Part& part : object.parts) {
            if (!part.name.empty()) {
                components.emplace_back(part.name, Fields(object, part));
            }
        }
        return Json::Members{{"name", object.name},
                             {"rect", Json::Members{}},
                             {"components", std::move(components)}};
    }

    /// How one object names another, or itself.
    std::string Reference(const Placed& from, const Placed& to) const {
        return &from == &to ? "." : to.name;
    }

    /// One of the values that content likes to write, or now and then a name from the scene
    /// itself, or a huge number, as a count or a size from a careless or hostile file would be.
    Json Constant(const Type& type, bool forWorker = false) {
        static const Json kHugeIntegers[] = {INT32_MAX, INT32_MIN, 2'000'000'000, 100'000};
        static const Json kHugeReals[] = {3e38, -3e38, 1e9, 2e9};
        if (type.kind == TypeKind::Text && _dice.Below(forWorker ? 2 : 3) == 0) {
            return kOwnNames[_dice.Below(std::size(kOwnNames))];
        }
        if (type.kind == TypeKind::Integer && _dice.Below(8) == 0) {
            return kHugeIntegers[_dice.Below(std::size(kHugeIntegers))];
        }
        if (type.kind == TypeKind::Real && _dice.Below(8) == 0) {
            return kHugeReals[_dice.Below(std::size(kHugeReals))];
        }
        return _dice.ConstantFor(type);
    }

    Json::Members Fields(const Placed& object, const Part& part) {
        Filling filling;
        filling.wire = [&](const Type& event) -> std::optional<Json> {
            if (part.role == Role::Plain && _dice.Below(2) == 0) {
                return std::nullopt;
            }
            return Listeners(object, part, event.payload);
        };
        if (part.role != Role::Plain || _dice.Below(3) != 0) {
            filling.pick = [&](const Type& wanted) { return Reference(object, wanted); };
        }
        if (part.role != Role::Plain || _dice.Below(3) != 0) {
            filling.constant = [&](const Type& constant) { return Constant(constant); };
        }
        return FilledFields(*part.type, filling);
    }

    /// The object itself, its neighbour, its parent or its grandparent, or else nothing.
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
        if (CanGive({}, wanted)) {
            candidates.push_back("..");
        }
        if (CanGive({&TypeOf<Canvas>()}, wanted)) {
            candidates.push_back("../..");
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
            const auto worker = std::ranges::find(object.parts, Role::Worker, &Part::role);
            const bool driven =
                source.role == Role::Driver && worker != object.parts.end() && _dice.Below(2) == 0;
            const Part& target = driven ? *worker
                                 : _dice.Below(2) == 0 && &to == &object
                                     ? source
                                     : to.parts[_dice.Below(to.parts.size())];
            const std::string reference = (driven ? "." : Reference(object, to)) +
                                          (target.name.empty() ? "" : ":" + target.name);
            if (const auto rewrites = ListRewrites(*target.type);
                !rewrites.empty() && _dice.Below(4) == 0) {
                // A listener that empties a list which its owner may be going through.
                const auto& [list, value] = rewrites[_dice.Below(rewrites.size())];
                listeners.push_back(
                    Json::Members{{"to", reference}, {"call", list}, {"with", value}});
                continue;
            }
            const bool withConstant = _dice.Below(driven ? 2 : 3) == 0;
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
                listener.emplace_back("with", Constant(*callable.parameters[0], driven));
            }
            // A call made twice doubles what a loop through it makes each round.
            if (_dice.Below(driven ? 2 : 4) == 0) {
                listeners.emplace_back(listener);
            }
            listeners.emplace_back(std::move(listener));
        }
        return listeners;
    }

    SceneDice _dice;
    std::vector<Placed> _objects;
    std::string _itFile;
    Ref<SceneObject> _switchedOff;
    Ref<Component> _disabled;
    int _framesOff = 0;
};

/// Plays small scenes of randomly wired and referenced components, long enough for a loop
/// through frame waits to show. Errors may be logged, but nothing may crash, hang or grow
/// without bound.
class RandomlyWired : public Operated<>, public testing::WithParamInterface<unsigned> {
protected:
    static constexpr int kScenes = 32;
    static constexpr int kPokes = 8;
    static constexpr int kFramesAPoke = 8;
    /// Seconds in which the bundle loader answers a request, far below the watch's limit.
    static constexpr float kWorkLimit = 4;

    RandomlyWired() : Operated<>(RegisterAppTypes) {}

    void Play(RandomScene& scene, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            scene.Switch();
            Step();
            watch.BetweenFrames();
        }
    }

    SceneWatch watch;
};

TEST_P(RandomlyWired, NoWiringCrashesOrHangsTheApp) {
    const char* only = std::getenv("ORVANTA_RANDOM_SEED");
    for (int i = 0; i < kScenes; ++i) {
        const unsigned seed = GetParam() * kScenes + i;
        // ORVANTA_RANDOM_SEED=N plays only that scene, and prints it, to replay a failure.
        if (only && std::stoul(only) != seed) {
            continue;
        }
        RandomScene scene(seed);
        const std::string json = scene.File();
        const std::string description = fmt::format("seed {}: {}", seed, json);
        SCOPED_TRACE(description);
        if (only) {
            fmt::print("{}\n", description);
        }
        watch.Begin(description);
        scene.WriteBundle();
        Load(json);
        Play(scene, 3);
        scene.CallEverything();
        Play(scene, kFramesAPoke);
        for (int poke = 0; poke < kPokes; ++poke) {
            scene.Poke();
            Play(scene, kFramesAPoke);
        }
        scene.SwitchOn();
        TapAt({640, 360});
        // Work that a switch-off cut short has ended one way or the other: the loader still
        // answers, though the scene may go on asking it.
        if (AssetBundleLoader* loader = AssetBundleLoader::Instance()) {
            const auto answered = std::make_shared<bool>(false);
            loader->LoadAsset<platform::Template>("missing", "missing",
                                                  {nullptr, [answered] { *answered = true; }},
                                                  AssetBundleLoader::Priority::Default);
            EXPECT_TRUE(RunUntil([&] { return *answered; }, kWorkLimit))
                << "The bundle loader no longer answers, with " << loader->ActiveProgressCount()
                << " requests running and " << loader->QueueProgressCount() << " queued";
        }
        // Only what outlives the scenes it loaded counts as left behind by the next scene's start.
        Load("[]");
        watch.End();
        log.TakeErrors();
    }
    WatchTheQuit(watch, *this, GetParam() * kScenes + kScenes - 1);
}

INSTANTIATE_TEST_SUITE_P(, RandomlyWired, testing::Range(0u, MutationRounds(50)),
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
