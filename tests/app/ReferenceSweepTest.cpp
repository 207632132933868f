#include "app/AppTypes.h"
#include "platform/reflect/TypeRegistry.h"
#include "support/Mutator.h"
#include "support/Operated.h"
#include "support/Reflected.h"
#include "support/SceneWatch.h"

namespace orvanta {
namespace {

using namespace platform;

/// The component and, for each type that its references want and it is not, one that is.
std::vector<const Type*> WithReferencedTypes(const Type& type) {
    std::vector<const Type*> components{&type};
    const auto addKin = [&](const Type& wanted) -> std::optional<std::string> {
        if (CanGive(components, wanted)) {
            return std::nullopt;
        }
        const auto& placeable = PlaceableComponents();
        const auto exact = std::ranges::find(placeable, &wanted);
        const auto kin =
            std::ranges::find_if(placeable, [&](const Type* each) { return IsKin(*each, wanted); });
        if (exact != placeable.end() || kin != placeable.end()) {
            components.push_back(exact != placeable.end() ? *exact : *kin);
        }
        return std::nullopt;
    };
    FilledFields(type, {.pick = addKin});
    return components;
}

/// How a type is played: alone with each of its references naming its own object; as two whose
/// references name each other; or alone with each of its events emptying each of its own lists.
/// The components that references want come along, with their references filled alike.
enum class Row { Alone, Pair, Lists };

/// The objects of a row on a canvas: "It" and, for a pair, "Mate".
std::string SweepScene(const Type& type, Row row) {
    const std::string name = TypeRegistry::Instance().NameOf(type);
    const std::vector<const Type*> components =
        row == Row::Lists ? std::vector{&type} : WithReferencedTypes(type);
    const std::vector<std::string> names =
        row == Row::Pair ? std::vector<std::string>{"It", "Mate"} : std::vector<std::string>{"It"};
    Json::Array listRewrites;
    for (auto& [list, value] : ListRewrites(type)) {
        listRewrites.push_back(
            Json::Members{{"to", ".:" + name}, {"call", list}, {"with", std::move(value)}});
    }
    Json::Array objects;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string other = row == Row::Pair ? names[1 - i] : ".";
        Filling filling;
        if (row == Row::Lists && !listRewrites.empty()) {
            filling.wire = [&](const Type&) { return std::optional<Json>(listRewrites); };
        } else if (row != Row::Lists) {
            filling.pick = [&](const Type& wanted) {
                return CanGive(components, wanted) ? std::optional(other) : std::nullopt;
            };
        }
        Json::Members placed;
        for (const Type* component : components) {
            placed.emplace_back(TypeRegistry::Instance().NameOf(*component),
                                FilledFields(*component, filling));
        }
        objects.push_back(Json::Members{
            {"name", names[i]}, {"rect", Json::Members{}}, {"components", std::move(placed)}});
    }
    return fmt::format(R"([{{"name": "Ui", "rect": {{}}, "components": {{"Canvas": {{}}}},
        "children": {}}}])",
                       Json(std::move(objects)).Dump());
}

/// How many tests share the types among them.
constexpr unsigned kSweepParts = 8;

/// Plays each registered component in each row, and calls each of its handlers with values that
/// fit. Errors may be logged, but nothing may crash
/// or hang.
class ReferencesInACircle : public Operated<>, public testing::WithParamInterface<unsigned> {
protected:
    ReferencesInACircle() : Operated<>(RegisterAppTypes) {}

    /// Calls each handler of each component of the object, whose references name the other.
    static void CallEachHandler(const char* object, const char* other, SceneDice& dice) {
        SceneObject* holder = FindObject(object);
        const std::vector<Component*> components =
            holder ? holder->GetComponents<Component>() : std::vector<Component*>{};
        std::vector<Ref<Component>> alive(components.begin(), components.end());
        for (const Ref<Component>& component : alive) {
            for (const Method& handler : TypeRegistry::Instance().Of(*component).handlers) {
                // Destroyed by an earlier call, it is left alone.
                if (component) {
                    dice.Call(*component, handler,
                              [&](const Type& wanted) { return Give(FindObject(other), wanted); });
                }
            }
        }
    }
};

TEST_P(ReferencesInACircle, NeitherSelfReferencesNorRingsCrashOrHangTheApp) {
    SceneWatch watch;
    const auto& types = PlaceableComponents();
    // ORVANTA_SWEEP_ONLY=Name plays only that type, to replay a failure.
    const char* only = std::getenv("ORVANTA_SWEEP_ONLY");
    for (std::size_t at = GetParam(); at < types.size(); at += kSweepParts) {
        const std::string name = TypeRegistry::Instance().NameOf(*types[at]);
        if (only && *only && name != only) {
            continue;
        }
        // Seeded by the type, so that a type played alone plays as it does among the others.
        SceneDice dice(static_cast<unsigned>(at));
        for (const Row row : {Row::Alone, Row::Pair, Row::Lists}) {
            static const char* const kRows[] = {"alone", "pair", "lists"};
            const bool pair = row == Row::Pair;
            const Type& type = *types[at];
            const std::string json = SweepScene(type, row);
            const std::string description =
                fmt::format("{} {}, each handler of It (and Mate) called: {}", name,
                            kRows[static_cast<int>(row)], json);
            SCOPED_TRACE(description);
            watch.Begin(description);
            Load(json);
            Step(2);
            for (const char* object : {"It", "Mate"}) {
                const char* other = pair ? (object == std::string("It") ? "Mate" : "It") : object;
                // Each three times, since what a call does may hang on the values it is given.
                for (int round = 0; round < 3; ++round) {
                    CallEachHandler(object, other, dice);
                }
            }
            Step(20);
            TapAt({640, 360});
            watch.End();
            log.TakeErrors();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ReferencesInACircle, testing::Range(0u, kSweepParts),
                         [](const auto& test) { return fmt::format("Types{}", test.param); });
}
}
