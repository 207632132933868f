/*
 * Makes scene data and call arguments for types that are known only through reflection. Filled
 * walks a type and asks a Filling for the constants, references, assets and events in it, which
 * FilledFields gathers into the JSON of a component. SceneDice builds real values instead, usual,
 * random or extreme, and with them calls handlers, writes members and raises events. These three
 * work alike: fit the values, act and drop what is thrown, then release the assets made for the
 * occasion.
 */
#include "support/Reflected.h"

#include "platform/reflect/Property.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/reflect/ValueReader.h"
#include "platform/scene/Transform.h"
#include "platform/ui/layout/RectTransform.h"

#include <map>

namespace orvanta {
namespace {

using namespace platform;

// Handles to assets are told apart from references, because an asset can be made on the spot while
// a reference needs an object picked from the scene.
bool IsReferenceTo(const Type& type) {
    return type.kind == TypeKind::Handle && !type.element().IsA(TypeOf<Asset>());
}

/// Records nest rarely deeper than this in scene data, and a type may name itself.
constexpr int kMaxRecordDepth = 3;

bool IsConstant(const Type& type) {
    return type.kind == TypeKind::Bool || type.kind == TypeKind::Integer ||
           type.kind == TypeKind::Real || type.kind == TypeKind::Enum ||
           type.kind == TypeKind::Text;
}

// Gives nothing where the filling has no source for the type, and the field is then left out.
// `depth` counts the records entered; lists and optionals pass it on unchanged.
std::optional<Json> Filled(const Type& type, const Filling& filling, int depth) {
    if (IsConstant(type)) {
        return filling.constant ? std::optional(filling.constant(type)) : std::nullopt;
    }
    switch (type.kind) {
        case TypeKind::Handle:
            if (!IsReferenceTo(type)) {
                return filling.asset ? filling.asset(type.element()) : std::nullopt;
            }
            return filling.pick ? filling.pick(type.element()) : std::nullopt;
        case TypeKind::Event:
            return filling.wire ? filling.wire(type) : std::nullopt;
        case TypeKind::Optional:
            return Filled(type.element(), filling, depth);
        case TypeKind::List: {
            const Type& element = type.element();
            if (element.kind == TypeKind::Enum && filling.constant) {
                Json::Array every;
                // Lists each entry once, whatever `listItems` says, so that no entry is left to
                // chance.
                for (const EnumEntry& entry : element.enumEntries()) {
                    every.emplace_back(std::string(entry.name));
                }
                return every;
            }
            // The first item decides whether the list can be filled at all.
            auto item = Filled(element, filling, depth);
            if (!item) {
                return std::nullopt;
            }
            // Only the lists of the component itself are long, or nested ones would multiply.
            // Each item is filled on its own, so that what a filling gives only a few times, such
            // as a long text, is not copied into every item.
            const std::size_t count = depth == 0 ? std::max<std::size_t>(filling.listItems, 1) : 1;
            Json::Array items;
            items.reserve(count);
            items.push_back(std::move(*item));
            while (items.size() < count) {
                std::optional<Json> next = Filled(element, filling, depth);
                // A filling that has run dry gives nothing for a later item; a copy of the first
                // then keeps the count.
                items.push_back(next ? std::move(*next) : items.front());
            }
            if (element.kind == TypeKind::Class && (filling.pick || filling.bareItems > 1)) {
                Filling bare = filling;
                // Only `pick` is cleared, so the bare record still has its constants, assets and
                // events.
                bare.pick = nullptr;
                if (auto other = Filled(element, bare, depth)) {
                    // An equal record means that the first item is bare already and counts as one.
                    // With `bareItems` at 3, a different record is added three times and an equal
                    // one twice.
                    const std::size_t more =
                        *other != items[0] ? filling.bareItems : filling.bareItems - 1;
                    items.insert(items.end(), more, *other);
                }
            }
            return items;
        }
        case TypeKind::Class: {
            // The limit of 3 fills records at depths 0, 1 and 2. A type with a reader of its own
            // need not be written as named fields, and an Object is referred to, not written in
            // place.
            if (depth >= kMaxRecordDepth || type.reader || type.IsA(TypeOf<Object>())) {
                return std::nullopt;
            }
            Json::Members fields;
            for (const Member& member : type.members) {
                if (member.IsField()) {
                    if (auto value = Filled(member.type(), filling, depth + 1)) {
                        fields.emplace_back(member.name, std::move(*value));
                    }
                }
            }
            return fields.empty() ? std::nullopt : std::optional<Json>(std::move(fields));
        }
        default:
            return std::nullopt;
    }
}

}

const std::vector<const Type*>& PlaceableComponents() {
    // Built once, at the first call, so all types must be registered by then.
    static const std::vector<const Type*> kComponents = [] {
        // It stalls each frame to stand in for a slow device, which a time limit takes for a hang.
        const Type* slowsOnPurpose = TypeRegistry::Instance().Find("BlockThread");
        std::vector<const Type*> components;
        for (const Type* type : TypeRegistry::Instance().Types()) {
            if (TypeRegistry::Instance().ComponentFactoryOf(*type) &&
                !type->IsA(TypeOf<Transform>()) && type != slowsOnPurpose) {
                components.push_back(type);
            }
        }
        return components;
    }();
    return kComponents;
}

Json::Members FilledFields(const Type& component, const Filling& filling) {
    Json::Members fields;
    for (const Member& member : component.members) {
        // Events are fields, and a property is written with what its setter takes.
        if (member.IsField() || member.CanWrite()) {
            // Starting at depth 0 is what lets the component's own lists take `listItems` entries.
            if (auto value = Filled(WrittenType(member), filling, 0)) {
                fields.emplace_back(member.name, std::move(*value));
            }
        }
    }
    return fields;
}

// Asks the declared bases first. If they say no, an instance is built and tested itself, which can
// find a relation that the type data does not list.
bool IsKin(const Type& component, const Type& wanted) {
    if (component.IsA(wanted)) {
        return true;
    }
    static std::map<std::pair<const Type*, const Type*>, bool> known;
    // Stores false at first and builds an instance only for a new pair, so a pair costs one
    // construction at most, and a type without a factory stays false.
    const auto [at, isNew] = known.try_emplace({&component, &wanted}, false);
    if (isNew) {
        if (const ComponentFactory factory =
                TypeRegistry::Instance().ComponentFactoryOf(component)) {
            at->second = wanted.IsInstance(factory().get());
        }
    }
    return at->second;
}

// A scene object and its rect transform are there without any of the listed components, so a wish
// that either of them meets is granted first.
bool CanGive(const std::vector<const Type*>& components, const Type& wanted) {
    return TypeOf<SceneObject>().IsA(wanted) || TypeOf<RectTransform>().IsA(wanted) ||
           std::ranges::any_of(components, [&](const Type* each) { return IsKin(*each, wanted); });
}

// Tries the object itself before its components, and gives null for null.
Object* Give(SceneObject* object, const Type& wanted) {
    if (!object || wanted.IsInstance(object)) {
        return object;
    }
    return object->GetComponent(wanted);
}

// A list of handles yields two rewrites, [] and [null]; a list of records without a reader of
// their own yields [] and [{}]; a list of numbers yields only []. The same name can therefore
// occur twice in the result.
std::vector<std::pair<std::string, Json>> ListRewrites(const Type& component) {
    std::vector<std::pair<std::string, Json>> rewrites;
    for (const Member& member : component.members) {
        const Type& type = WrittenType(member);
        if (!member.CanWrite() || type.kind != TypeKind::List) {
            continue;
        }
        rewrites.emplace_back(member.name, Json::Array{});
        if (type.element().kind == TypeKind::Handle) {
            rewrites.emplace_back(member.name, Json::Array{Json()});
        } else if (type.element().kind == TypeKind::Class && !type.element().reader) {
            rewrites.emplace_back(member.name, Json::Array{Json::Members{}});
        }
    }
    return rewrites;
}

Json SceneDice::ConstantFor(const Type& type) {
    static const Json kIntegers[] = {0, 1, -1, 2, 4, 6, 100};
    static const Json kReals[] = {0, 1, 0.5, -1, 1e9};
    static const Json kTexts[] = {"", "x", "1", "nowhere"};
    // Half of the draws take the usual value; the other half come from the tables, or for a bool
    // or an enum from a plain draw.
    if (Below(2) == 0) {
        return UsualFor(type);
    }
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

Json SceneDice::UsualFor(const Type& type) {
    switch (type.kind) {
        case TypeKind::Bool:
            return true;
        case TypeKind::Integer:
            return 2;
        case TypeKind::Real:
            return 1;
        case TypeKind::Enum: {
            const auto entries = type.enumEntries();
            if (entries.empty()) {
                return 0;
            }
            // Entries that are each one bit of their own make a flags enum; all of them are set.
            const bool flags =
                entries.size() > 1 && std::ranges::all_of(entries, [](const auto& e) {
                    // The values 1, 2 and 4 pass, as 4 & 3 is 0, and all names are joined with
                    // "|". With 1, 2 and 3 the last fails, as 3 & 2 is 2, and one entry is drawn
                    // instead. An entry of 0 also rules flags out.
                    return e.value > 0 && (e.value & (e.value - 1)) == 0;
                });
            if (!flags) {
                return std::string(entries[Below(entries.size())].name);
            }
            std::string all;
            for (const EnumEntry& entry : entries) {
                all += (all.empty() ? "" : "|") + std::string(entry.name);
            }
            return all;
        }
        default:
            return "1";
    }
}

Json SceneDice::ManyFor(const Type& type) {
    // Five by five cells, or five times five items, is more than any loop that doubles its work
    // each time can finish.
    return type.kind == TypeKind::Integer ? Json(5) : UsualFor(type);
}

namespace {

/// Gives each reference in a record, and in the records of its lists, what `pick` gives.
void PickReferences(const Type& type, void* address, const SceneDice::PickObject& pick,
                    int depth = 0) {
    // The same limit and the same counting as in Filled, so the walk reaches the records that were
    // filled there.
    if (depth >= kMaxRecordDepth) {
        return;
    }
    switch (type.kind) {
        case TypeKind::Handle:
            if (IsReferenceTo(type)) {
                type.setObject(address, pick(type.element()));
            }
            break;
        case TypeKind::List:
            for (std::size_t i = 0; i < type.count(address); ++i) {
                PickReferences(type.element(), type.at(address, i), pick, depth);
            }
            break;
        case TypeKind::Class:
            if (!type.reader && !type.IsA(TypeOf<Object>())) {
                for (const Member& member : type.members) {
                    if (member.IsField()) {
                        PickReferences(member.type(), member.Address(address), pick, depth + 1);
                    }
                }
            }
            break;
        default:
            break;
    }
}

}

Json SceneDice::ExtremeFor(const Type& type, Values values) {
    if (values == Values::Zero) {
        return 0;
    }
    const bool negative = values == Values::HugeNegative;
    if (type.kind == TypeKind::Real) {
        return negative ? -1e30 : 1e30;
    }
    // Takes the trial conversions below, since only the type itself can tell whether a number
    // fits.
    const Value scratch(type);
    // Tries the limits of signed 32, 16 and 8 bit integers, the largest first. A type that refuses
    // 2147483647 but takes 32767 gets that, or on the negative side -32767 - 1 = -32768. If none
    // fits, 0 is left.
    for (const std::int64_t magnitude : {2147483647, 32767, 127}) {
        const std::int64_t number = negative ? -magnitude - 1 : magnitude;
        if (type.fromInteger(scratch.Address(), number)) {
            return number;
        }
    }
    return 0;
}

// Gives nothing only when the reading throws a DataError. Where there is no source for a type, the
// value stays as constructed and still counts as fitting.
std::optional<Value> SceneDice::Fitting(const Type& type, const PickObject& pick, Values values) {
    const auto constant = [&](const Type& each) {
        // Extremes apply to integers and reals alone; other types then get their usual value.
        // Values::Any is the one choice that leads to ConstantFor.
        const bool extreme =
            values != Values::Usual && values != Values::Many && values != Values::Any;
        if (extreme && (each.kind == TypeKind::Integer || each.kind == TypeKind::Real)) {
            return ExtremeFor(each, values);
        }
        return values == Values::Usual || extreme ? UsualFor(each)
               : values == Values::Many           ? ManyFor(each)
                                                  : ConstantFor(each);
    };
    // Has no source for references, so Filled leaves them out of the JSON, and PickReferences sets
    // them in the finished value.
    const Filling filling{.constant = constant,
                          .bareItems = values == Values::Many ? kManyItems : 1};
    try {
        Value value(type);
        ValueReader reader(ValueReader::Mode::Lenient);
        switch (type.kind) {
            case TypeKind::Bool:
            case TypeKind::Integer:
            case TypeKind::Real:
            case TypeKind::Enum:
            case TypeKind::Text:
                reader.Read(type, value.Address(), constant(type));
                break;
            case TypeKind::Handle:
                if (IsReferenceTo(type)) {
                    type.setObject(value.Address(), pick(type.element()));
                } else if (Shared<Asset> asset =
                               TypeRegistry::Instance().MakeAsset(type.element())) {
                    type.setObject(value.Address(), asset.Get());
                    // Keeps the asset until the call it was made for is over; the callers clear
                    // the list.
                    _madeAssets.push_back(std::move(asset));
                }
                break;
            case TypeKind::List:
                // Two times in three a list of references gets one picked object. Otherwise it
                // stays empty, since a handle is neither a constant nor a record.
                if (IsReferenceTo(type.element()) && Below(3) != 0) {
                    type.resize(value.Address(), 1);
                    type.element().setObject(type.at(value.Address(), 0),
                                             pick(type.element().element()));
                } else if (IsConstant(type.element()) || type.element().kind == TypeKind::Class) {
                    if (auto items = Filled(type, filling, 0)) {
                        reader.Read(type, value.Address(), *items);
                        // Must follow the reading, which creates the items whose references are
                        // set here.
                        PickReferences(type, value.Address(), pick);
                    }
                }
                break;
            case TypeKind::Class:
                // A record that a handler takes, such as a model, with sizes that make it work,
                // and objects for what it names.
                if (auto fields = Filled(type, filling, 0)) {
                    reader.Read(type, value.Address(), *fields);
                    PickReferences(type, value.Address(), pick);
                }
                break;
            default:
                break;
        }
        return value;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

// The addresses point into `kept`, so the caller has to hold both until its call has returned.
bool SceneDice::FitAll(const std::vector<TypeGetter>& types, const PickObject& pick, Values values,
                       std::vector<Value>& kept, std::vector<const void*>& addresses) {
    // Reserved in full, so that growing does not move the values already pointed at.
    kept.reserve(types.size());
    for (const TypeGetter each : types) {
        std::optional<Value> value = Fitting(each(), pick, values);
        if (!value) {
            // No call will follow, so the assets made for the earlier parameters are released
            // here.
            _madeAssets.clear();
            return false;
        }
        addresses.push_back(kept.emplace_back(std::move(*value)).Address());
    }
    return true;
}

// False means that no arguments could be made and the handler did not run. True means that it was
// called, even if it threw.
bool SceneDice::Call(Object& target, const Method& handler, const PickObject& pick, Values values) {
    std::vector<Value> kept;
    std::vector<const void*> arguments;
    if (!FitAll(handler.parameters, pick, values, kept, arguments)) {
        return false;
    }
    // Turns the Object into the address of its own type, which can differ from that of its Object
    // part where a class has several bases.
    void* self = TypeRegistry::Instance().Of(target).fromObject(&target);
    // An exception is an accepted answer to such arguments. It is dropped here, so that the assets
    // are still released below.
    try {
        CallHandler(handler, self, arguments.data(), &target);
    } catch (const std::exception&) {
    }
    _madeAssets.clear();
    return true;
}

bool SceneDice::Write(Object& target, const Member& member, const PickObject& pick, Values values) {
    const std::optional<Value> value = Fitting(WrittenType(member), pick, values);
    if (!value) {
        return false;
    }
    void* self = TypeRegistry::Instance().Of(target).fromObject(&target);
    try {
        SetMember(member, self, value->GetType(), value->Address());
    } catch (const std::exception&) {
    }
    _madeAssets.clear();
    return true;
}

namespace {

/// Raises an event from outside its component, as the component itself would.
struct Raiser : EventBase {
    // A derived struct may name Dispatch even where it is protected, and the result is still a
    // pointer to a member of EventBase, so it can be applied to any event.
    static void Raise(const EventBase& event, Listener::Arguments arguments) {
        (event.*&Raiser::Dispatch)(arguments);
    }
};

}

bool SceneDice::Raise(Object& target, const Member& event, const PickObject& pick, Values values) {
    const Type& type = event.type();
    // A property has no event object at an address, so only fields of the kind Event go on.
    if (!event.IsField() || type.kind != TypeKind::Event) {
        return false;
    }
    std::vector<Value> kept;
    std::vector<const void*> arguments;
    if (!FitAll(type.payload, pick, values, kept, arguments)) {
        return false;
    }
    // One null follows the payload: an event with two values passes three pointers, and one with
    // none still passes a valid array.
    arguments.push_back(nullptr);
    void* self = TypeRegistry::Instance().Of(target).fromObject(&target);
    try {
        Raiser::Raise(*type.toEvent(event.Address(self)), arguments.data());
    } catch (const std::exception&) {
    }
    _madeAssets.clear();
    return true;
}

}
