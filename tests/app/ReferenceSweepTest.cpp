#include "app/AppTypes.h"
#include "platform/reflect/Property.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/reflect/ValueReader.h"
#include "support/Mutator.h"
#include "support/Operated.h"
#include "support/Reflected.h"
#include "support/SceneWatch.h"

#include <map>

namespace orvanta {
namespace {

using namespace platform;

/// Scenes rarely put more components than this on one object.
constexpr std::size_t kMaxComponents = 8;
/// A reference that this many placeable types can answer is too loose to bring a referrer along.
constexpr std::size_t kMaxKin = 6;
/// How many components that refer to the type come along, and as many again that refer to them.
constexpr std::size_t kMaxReferrers = 2;

/// The types among the placeable ones that a reference to the wanted type can name.
std::size_t KinCount(const Type& wanted) {
    static std::map<const Type*, std::size_t> known;
    const auto [at, isNew] = known.try_emplace(&wanted, 0);
    if (isNew) {
        at->second = std::ranges::count_if(PlaceableComponents(),
                                           [&](const Type* each) { return IsKin(*each, wanted); });
    }
    return at->second;
}

/// The component; for each type that a reference of those on the object wants and none is, one
/// that is, and so on; and a few components that refer to the type, so that what it does when
/// another calls it runs too.
std::vector<const Type*> WithReferencedTypes(const Type& type) {
    const auto& placeable = PlaceableComponents();
    std::vector<const Type*> components{&type};
    const auto addKin = [&](const Type& wanted) -> std::optional<std::string> {
        if (components.size() >= kMaxComponents || CanGive(components, wanted)) {
            return std::nullopt;
        }
        const auto exact = std::ranges::find(placeable, &wanted);
        const auto kin =
            std::ranges::find_if(placeable, [&](const Type* each) { return IsKin(*each, wanted); });
        if (exact != placeable.end() || kin != placeable.end()) {
            components.push_back(exact != placeable.end() ? *exact : *kin);
        }
        return std::nullopt;
    };
    // Those that refer to the type, and those that refer to them in turn: a call often comes from
    // two steps away, as from what holds a list of consumers to a consumer, and on to the type.
    std::size_t called = 0;
    for (const std::size_t most : {kMaxReferrers, 2 * kMaxReferrers}) {
        const std::size_t calledEnd = components.size();
        for (const Type* referrer : placeable) {
            if (components.size() > most) {
                break;
            }
            bool refers = false;
            FilledFields(*referrer, {.pick = [&](const Type& wanted) -> std::optional<std::string> {
                refers = refers ||
                         (std::any_of(components.begin() + called, components.begin() + calledEnd,
                                      [&](const Type* each) { return IsKin(*each, wanted); }) &&
                          KinCount(wanted) <= kMaxKin);
                return std::nullopt;
            }});
            if (refers && std::ranges::count(components, referrer) == 0) {
                components.push_back(referrer);
            }
        }
        called = calledEnd;
    }
    // Those added on the way are gone through too.
    for (std::size_t at = 0; at < components.size(); ++at) {
        FilledFields(*components[at], {.pick = addKin});
    }
    return components;
}

/// How a type is played: alone with each of its references naming its own object; as two, or as
/// three in a ring, whose references name the next; alone with each of its events emptying each
/// of its own lists, or copying the type onto it from another object; alone with counts of five
/// and lists of many records, where work done once a cell or item shows; or alone with every number
/// at an extreme, where a number that sizes work shows. The components that references want come
/// along, with their references filled alike, and every bool, number, enum and text a usual value.
enum class Row { Alone, Pair, Ring, Lists, Many, Huge, HugeNegative, Zero };

bool IsNumber(const Type& type) {
    return type.kind == TypeKind::Integer || type.kind == TypeKind::Real;
}

/// The values that a row with numbers at an extreme gives.
SceneDice::Values ExtremeOf(Row row) {
    return row == Row::Zero   ? SceneDice::Values::Zero
           : row == Row::Huge ? SceneDice::Values::Huge
                              : SceneDice::Values::HugeNegative;
}

bool IsExtreme(Row row) {
    return row == Row::Huge || row == Row::HugeNegative || row == Row::Zero;
}

/// The objects of a row on a canvas: "It" and, for a pair or ring, "Mate" and "Third"; for lists,
/// "Source" to copy from.
std::string SweepScene(const Type& type, Row row, SceneDice& dice) {
    const std::string name = TypeRegistry::Instance().NameOf(type);
    // The same for each row.
    static std::map<const Type*, std::vector<const Type*>> withReferenced;
    auto [known, isNew] = withReferenced.try_emplace(&type);
    if (isNew) {
        known->second = WithReferencedTypes(type);
    }
    const std::vector<const Type*>& components = known->second;
    std::vector<std::string> names{"It"};
    if (row == Row::Pair || row == Row::Ring) {
        names.push_back("Mate");
    }
    if (row == Row::Ring) {
        names.push_back("Third");
    }
    Json::Array listRewrites;
    for (auto& [list, value] : ListRewrites(type)) {
        listRewrites.push_back(
            Json::Members{{"to", ".:" + name}, {"call", list}, {"with", std::move(value)}});
    }
    if (row == Row::Lists) {
        names.push_back("Source");
        listRewrites.push_back(Json::Members{{"to", "It:CopyComponents"},
                                             {"call", "CopyComponentsM"},
                                             {"with", Json::Array{"Source", "It"}}});
    }
    Json::Array objects;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool chained = row == Row::Pair || row == Row::Ring;
        const std::string other = chained ? names[(i + 1) % names.size()] : ".";
        Filling filling;
        filling.constant = [&](const Type& constant) {
            if (IsExtreme(row) && IsNumber(constant)) {
                return SceneDice::ExtremeFor(constant, ExtremeOf(row));
            }
            return row == Row::Many ? dice.ManyFor(constant) : dice.UsualFor(constant);
        };
        if (row == Row::Many) {
            filling.bareItems = SceneDice::kManyItems;
        }
        filling.pick = [&](const Type& wanted) {
            return CanGive(components, wanted) ? std::optional(other) : std::nullopt;
        };
        if (row == Row::Lists) {
            filling.wire = [&](const Type&) { return std::optional<Json>(listRewrites); };
        }
        Json::Members placed;
        for (const Type* component : components) {
            placed.emplace_back(TypeRegistry::Instance().NameOf(*component),
                                FilledFields(*component, filling));
        }
        if (row == Row::Lists && i == 0) {
            placed.emplace_back(
                "CopyComponents",
                Json::Members{{"_systemTypes", Json::Array{Json::Members{{"_sTypeName", name}}}}});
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

/// ORVANTA_SWEEP_ONLY=Name plays only that type, and prints its scenes, to replay a failure.
const char* OnlyType() {
    const char* only = std::getenv("ORVANTA_SWEEP_ONLY");
    return only && *only ? only : nullptr;
}

/// The indices among the placeable components of the types that one part of the sweep plays.
std::vector<std::size_t> SweptTypes(unsigned part) {
    const auto& types = PlaceableComponents();
    std::vector<std::size_t> swept;
    for (std::size_t at = part; at < types.size(); at += kSweepParts) {
        if (!OnlyType() || TypeRegistry::Instance().NameOf(*types[at]) == OnlyType()) {
            swept.push_back(at);
        }
    }
    return swept;
}

constexpr const char* kRows[] = {
    "alone",     "pair", "ring", "lists", "many", "with huge numbers", "with huge negative numbers",
    "with zeros"};

/// Plays each registered component in each row, and calls each of its handlers with values that
/// fit. Errors may be logged, but nothing may crash
/// or hang.
class ReferencesInACircle : public Operated<>, public testing::WithParamInterface<unsigned> {
protected:
    ReferencesInACircle() : Operated<>(RegisterAppTypes) {}

    /// Calls each handler, and raises each event, of each component of the object, whose
    /// references name the other.
    static void CallEachHandler(const std::string& object, const std::string& other,
                                SceneDice& dice, SceneDice::Values values) {
        SceneObject* holder = FindObject(object);
        const std::vector<Component*> components =
            holder ? holder->GetComponents<Component>() : std::vector<Component*>{};
        std::vector<Ref<Component>> alive(components.begin(), components.end());
        const auto pick = [&](const Type& wanted) { return Give(FindObject(other), wanted); };
        for (const Ref<Component>& component : alive) {
            // Destroyed by an earlier call, it is left alone.
            if (!component) {
                continue;
            }
            const Type& type = TypeRegistry::Instance().Of(*component);
            for (const Method& handler : type.handlers) {
                if (component) {
                    dice.Call(*component, handler, pick, values);
                }
            }
            for (const Member& member : type.members) {
                if (component) {
                    dice.Raise(*component, member, pick, values);
                }
            }
        }
    }

    /// Plays each row with each type of this part of the sweep, under the watch: `play` loads
    /// the scene that the row writes for the type and acts on it, and twenty frames and a tap
    /// follow. `what` ends the description of the scene.
    template <class Play>
    void Sweep(std::initializer_list<Row> rows, std::string_view what, Play play) {
        SceneWatch watch;
        const auto& types = PlaceableComponents();
        for (const std::size_t at : SweptTypes(GetParam())) {
            const Type& type = *types[at];
            // Seeded by the type, so that a type played alone plays as it does among the others.
            SceneDice dice(static_cast<unsigned>(at));
            for (const Row row : rows) {
                const std::string json = SweepScene(type, row, dice);
                const std::string description =
                    fmt::format("{} {}{}: {}", TypeRegistry::Instance().NameOf(type),
                                kRows[static_cast<int>(row)], what, json);
                SCOPED_TRACE(description);
                if (OnlyType()) {
                    fmt::print("{}\n", description);
                }
                watch.Begin(description);
                play(type, row, json, dice);
                Step(20);
                TapAt({640, 360});
                watch.End();
                log.TakeErrors();
            }
        }
    }
};

TEST_P(ReferencesInACircle, NeitherSelfReferencesNorRingsCrashOrHangTheApp) {
    Sweep({Row::Alone, Row::Pair, Row::Ring, Row::Lists, Row::Many},
          ", each handler and event of each object called",
          [&](const Type&, Row row, const std::string& json, SceneDice& dice) {
              Load(json);
              Step(2);
              const std::vector<std::string> ring =
                  row == Row::Ring   ? std::vector<std::string>{"It", "Mate", "Third"}
                  : row == Row::Pair ? std::vector<std::string>{"It", "Mate"}
                                     : std::vector<std::string>{"It"};
              for (std::size_t i = 0; i < ring.size(); ++i) {
                  const std::string& other = ring[(i + 1) % ring.size()];
                  // With the values that the fields hold, then twice more with others, since what
                  // a call does may hang on the values it is given.
                  CallEachHandler(
                      ring[i], other, dice,
                      row == Row::Many ? SceneDice::Values::Many : SceneDice::Values::Usual);
                  for (int round = 0; round < 2; ++round) {
                      CallEachHandler(ring[i], other, dice, SceneDice::Values::Any);
                  }
              }
          });
}

/// Writes each number field and writable property of each component of the object at the row's
/// extreme, as wiring writes it.
void WriteExtremes(SceneObject& holder, Row row) {
    const std::vector<Component*> components = holder.GetComponents<Component>();
    const std::vector<Ref<Component>> alive(components.begin(), components.end());
    for (const Ref<Component>& component : alive) {
        if (!component) {
            continue;
        }
        for (const Member& member : TypeRegistry::Instance().Of(*component).members) {
            const Type& written = WrittenType(member);
            if (component && member.CanWrite() && IsNumber(written)) {
                const Value value(written);
                ValueReader(ValueReader::Mode::Lenient)
                    .Read(written, value.Address(), SceneDice::ExtremeFor(written, ExtremeOf(row)));
                try {
                    Property(component, member.name).Set(value);
                } catch (const std::exception&) {
                }
            }
        }
    }
}

/// Plays each registered component with every number at a huge, a huge negative and a zero value:
/// in the file, written again as wiring writes it, and given to each handler and event.
TEST_P(ReferencesInACircle, NoNumberAtAnExtremeCrashesHangsOrGrowsTheApp) {
    Sweep({Row::Huge, Row::HugeNegative, Row::Zero},
          " in the file, written by wiring and given to each handler",
          [&](const Type& type, Row row, const std::string& json, SceneDice& dice) {
              // A manager that the app has made already would make the scene's own a double that
              // removes itself; the scene's is to be the one.
              for (Component* made : FindComponents([&](Component* each) {
                       return &TypeRegistry::Instance().Of(*each) == &type;
                   })) {
                  DestroyNow(made);
              }
              Load(json);
              Step(2);
              if (SceneObject* holder = FindObject("It")) {
                  WriteExtremes(*holder, row);
                  Step(2);
              }
              CallEachHandler("It", "It", dice, ExtremeOf(row));
          });
}

INSTANTIATE_TEST_SUITE_P(, ReferencesInACircle, testing::Range(0u, kSweepParts),
                         [](const auto& test) { return fmt::format("Types{}", test.param); });
}
}
