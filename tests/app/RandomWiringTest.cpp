#include "app/AppTypes.h"
#include "platform/reflect/Property.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/reflect/Value.h"
#include "platform/reflect/Wiring.h"
#include "support/Mutator.h"
#include "support/Operated.h"

#include <random>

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

/// Wires the events of a few components on one object to calls of each other and of the object,
/// as a seed decides, and pokes them as content would: through wired calls with constants.
class RandomScene {
public:
    explicit RandomScene(unsigned seed) : _random(seed) {
        static const std::vector<const Type*> kComponents = [] {
            std::vector<const Type*> components;
            for (const Type* type : TypeRegistry::Instance().Types()) {
                if (TypeRegistry::Instance().ComponentFactoryOf(*type) &&
                    !type->IsA(TypeOf<Transform>())) {
                    components.push_back(type);
                }
            }
            return components;
        }();
        for (std::size_t count = 2 + Below(3); _parts.size() < count;) {
            const Type* type = kComponents[Below(kComponents.size())];
            if (std::ranges::count(_parts, type, &Part::type) == 0) {
                _parts.push_back(
                    {type, TypeRegistry::Instance().NameOf(*type), CallablesOf(*type)});
            }
        }
        _parts.push_back({&TypeOf<SceneObject>(), "", CallablesOf(TypeOf<SceneObject>())});
    }

    /// The object "It", with the wired components, on a canvas "Ui".
    std::string File() {
        Json::Members components;
        for (const Part& part : _parts) {
            if (part.name.empty()) {
                continue;
            }
            Json::Members fields;
            for (const Member& member : part.type->members) {
                if (member.IsField() && member.type().kind == TypeKind::Event && Below(2) == 0) {
                    fields.emplace_back(member.name, Listeners(part, member.type().payload));
                }
            }
            components.emplace_back(part.name, std::move(fields));
        }
        const Json it(Json::Members{
            {"name", "It"}, {"rect", Json::Members{}}, {"components", std::move(components)}});
        return fmt::format(R"([{{"name": "Ui", "rect": {{}}, "components": {{"Canvas": {{}}}},
            "children": [{}]}}])",
                           it.Dump());
    }

    /// Calls a handler or writes a property of a random part, with a constant if it takes one.
    void Poke(SceneObject& it) {
        const Part& part = _parts[Below(_parts.size())];
        Object* target =
            part.name.empty() ? static_cast<Object*>(&it) : it.GetComponent(*part.type);
        std::vector<const Callable*> callables;
        for (const Callable& callable : part.callables) {
            if (callable.parameters.empty() || TakesConstant(callable)) {
                callables.push_back(&callable);
            }
        }
        if (!target || callables.empty()) {
            return;
        }
        const Callable& callable = *callables[Below(callables.size())];
        ValueReader reader(ValueReader::Mode::Strict);
        const Listener call = callable.parameters.empty()
                                  ? WirePayload(*target, callable.name, {})
                                  : WireConstant(*target, callable.name,
                                                 ConstantFor(*callable.parameters[0]), reader);
        // An exception goes to whoever raised the event, as one that escapes a hook is logged.
        try {
            call.Call(nullptr);
        } catch (const std::exception&) {
        }
    }

private:
    struct Part {
        const Type* type;
        /// Empty for the object itself.
        std::string name;
        std::vector<Callable> callables;
    };

    Json Listeners(const Part& source, const std::vector<TypeGetter>& payload) {
        Json::Array listeners;
        for (std::size_t count = 1 + Below(2); count > 0; --count) {
            // Half of the calls go back to the part whose event it is, where loops are likeliest.
            const Part& target = Below(2) == 0 ? source : _parts[Below(_parts.size())];
            const bool withConstant = Below(3) == 0;
            std::vector<const Callable*> fitting;
            for (const Callable& callable : target.callables) {
                if (withConstant ? TakesConstant(callable) : TakesPayload(callable, payload)) {
                    fitting.push_back(&callable);
                }
            }
            if (fitting.empty()) {
                continue;
            }
            const Callable& callable = *fitting[Below(fitting.size())];
            Json::Members listener{{"to", target.name.empty() ? "." : ":" + target.name},
                                   {"call", callable.name}};
            if (withConstant) {
                listener.emplace_back("with", ConstantFor(*callable.parameters[0]));
            }
            listeners.emplace_back(std::move(listener));
        }
        return listeners;
    }

    Json ConstantFor(const Type& type) {
        static const Json kIntegers[] = {0, 1, -1, 2, 100};
        static const Json kReals[] = {0, 1, 0.5, -1, 1e9};
        static const Json kTexts[] = {"", "x", "1", "nowhere"};
        switch (type.kind) {
            case TypeKind::Bool:
                return Below(2) == 0;
            case TypeKind::Integer:
                return kIntegers[Below(std::size(kIntegers))];
            case TypeKind::Real:
                return kReals[Below(std::size(kReals))];
            case TypeKind::Enum: {
                const auto entries = type.enumEntries();
                return entries.empty() ? Json(0)
                                       : Json(std::string(entries[Below(entries.size())].name));
            }
            default:
                return kTexts[Below(std::size(kTexts))];
        }
    }

    std::size_t Below(std::size_t limit) { return _random() % limit; }

    std::mt19937 _random;
    std::vector<Part> _parts;
};

/// Plays small scenes of randomly wired components. Errors may be logged, but nothing may crash or
/// hang.
class RandomlyWired : public Operated<>, public testing::WithParamInterface<unsigned> {
protected:
    static constexpr int kScenes = 25;

    RandomlyWired() : Operated<>(RegisterAppTypes) {}
};

TEST_P(RandomlyWired, NoWiringCrashesOrHangsTheApp) {
    for (int i = 0; i < kScenes; ++i) {
        const unsigned seed = GetParam() * kScenes + i;
        RandomScene scene(seed);
        const std::string json = scene.File();
        SCOPED_TRACE(fmt::format("seed {}: {}", seed, json));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        Load(json);
        Step(3);
        for (int poke = 0; poke < 6; ++poke) {
            // The wiring may have switched it off, destroyed it or loaded another scene.
            if (SceneObject* it = FindObject("It")) {
                scene.Poke(*it);
            }
            Step(2);
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "The app hangs";
        }
        TapAt({640, 360});
        log.TakeErrors();
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomlyWired, testing::Range(0u, MutationRounds(16)),
                         [](const auto& test) { return fmt::format("Scenes{}", test.param); });

}
}
