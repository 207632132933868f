/*
 * Builds the run-time description of a C++ type from compile-time tests on it. TypeOf<T> fills one
 * Type on its first call by way of Fill<T>, which picks a kind by the first test that matches and
 * hands over to the helper for that kind. The helpers store plain functions that cast untyped
 * addresses back to T, so later code needs only the Type and an address. Elements, handle targets
 * and event payloads are stored as getters, while base classes are looked up at once.
 */
#pragma once

// How a C++ type becomes a Type. Include TypeBuilder.h rather than this file.

#include "platform/reflect/TypeBuilder.h"

namespace orvanta::platform {

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool kIsArray = false;
template <class T, std::size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

// Only declared, since it is named just in unevaluated code. It deduces whose Describe a class
// has: if Door inherits Describe from Prop, &Door::Describe takes a TypeBuilder<Prop>&, and the
// answer is Prop.
template <class Described>
Described* DescribedBy(void (*)(TypeBuilder<Described>&));

template <class T>
concept HasDescribe = requires {
    DescribedBy(&T::Describe);
};

template <class T>
concept HasDescribeType = requires(TypeBuilder<T> builder) {
    DescribeType(builder);
};

template <class T>
concept ObjectHandle = kIs<T, Ref> || kIs<T, Shared> ||
    (std::is_pointer_v<T>&& std::derived_from<std::remove_pointer_t<T>, Object>);

// The pointee must be default-constructible and not const, because resize makes a new one whose
// members are then written in place.
template <class T>
concept OwnedRecord =
    (kIs<T, std::shared_ptr> || kIs<T, std::unique_ptr>)&&HasDescribe<
        typename T::element_type>&& std::default_initializable<typename T::element_type> &&
    !std::is_const_v<typename T::element_type>;

template <class T>
const T& As(const void* address) {
    return *static_cast<const T*>(address);
}

template <class T>
T& As(void* address) {
    return *static_cast<T*>(address);
}

template <class T>
void Assign(void* to, const void* from) {
    As<T>(to) = As<T>(from);
}

template <class T>
void FillInteger(Type& type) {
    type.kind = std::is_enum_v<T> ? TypeKind::Enum : TypeKind::Integer;
    type.toInteger = [](const void* value) { return static_cast<std::int64_t>(As<T>(value)); };
    // Writes first and compares afterwards, so a refused number has still changed the value: 300
    // given to an 8-bit unsigned type stores 44, and 44 != 300 answers false. For an enum this
    // does not check that an entry has the number.
    type.fromInteger = [](void* value, std::int64_t number) {
        As<T>(value) = static_cast<T>(number);
        return static_cast<std::int64_t>(As<T>(value)) == number;
    };
    if constexpr (std::is_enum_v<T>) {
        type.enumEntries = &EnumEntries<T>;
    }
}

template <class T>
void FillHandle(Type& type) {
    using Target = std::remove_cvref_t<decltype(*std::declval<T>())>;
    type.kind = TypeKind::Handle;
    type.element = &TypeOf<Target>;
    type.assign = &Assign<T>;
    type.toObject = [](const void* handle) -> Object* {
        const Target* target = As<T>(handle);
        return const_cast<Target*>(target);
    };
    // An object of another class becomes null in the cast, which empties the handle.
    type.setObject = [](void* handle, Object* object) {
        As<T>(handle) = dynamic_cast<Target*>(object);
    };
}

// Moving a vector or a smart pointer hands over its heap storage, so element addresses stay valid
// inside the result. The shared_ptr<void> remembers how to destroy a T.
template <class T>
std::shared_ptr<void> TakeOut(void* value) {
    return std::make_shared<T>(std::move(As<T>(value)));
}

template <class T>
void FillOptional(Type& type) {
    using Element = std::remove_cvref_t<decltype(*std::declval<T>())>;
    type.kind = TypeKind::Optional;
    type.element = &TypeOf<Element>;
    type.count = [](const void* value) -> std::size_t { return As<T>(value) ? 1 : 0; };
    type.at = [](void* value, std::size_t) -> void* { return std::addressof(*As<T>(value)); };
    // Any count but 0 gives one new default element, even where there was one before; the old one
    // is let go.
    type.resize = [](void* value, std::size_t count) {
        if (count == 0) {
            As<T>(value).reset();
        } else if constexpr (kIs<T, std::optional>) {
            As<T>(value).emplace();
        } else {
            As<T>(value) = std::make_unique<Element>();
        }
    };
    // An std::optional holds its element in itself, so moving it would change the element's
    // address.
    if constexpr (!kIs<T, std::optional>) {
        type.takeOut = &TakeOut<T>;
    }
}

template <class T>
void FillList(Type& type) {
    type.kind = TypeKind::List;
    type.element = &TypeOf<typename T::value_type>;
    type.count = [](const void* list) { return As<T>(list).size(); };
    type.at = [](void* list, std::size_t index) -> void* { return As<T>(list).data() + index; };
    if constexpr (!kIsArray<T>) {
        // Replaces the whole list, so the old elements die even if the count stays the same. Being
        // a move, it also serves elements that cannot be copied.
        type.resize = [](void* list, std::size_t count) { As<T>(list) = T(count); };
        type.takeOut = &TakeOut<T>;
    }
}

template <class T, class... Args>
void FillEvent(Type& type, Callback<Args...>*) {
    type.kind = TypeKind::Event;
    type.payload = {&TypeOf<std::remove_cvref_t<Args>>...};
    // Goes through T first, since a void pointer cast straight to EventBase would miss any offset
    // of that base.
    type.toEvent = [](void* event) -> EventBase* { return static_cast<T*>(event); };
}

template <class T>
void FillClass(Type& type) {
    type.kind = TypeKind::Class;
    TypeBuilder<T> builder(type);
    if constexpr (std::derived_from<T, Object>) {
        type.toObject = [](const void* value) -> Object* { return const_cast<T*>(&As<T>(value)); };
        type.fromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
        // The built-in base comes before Describe, because Base has to be called first.
        if constexpr (std::derived_from<T, Component> && !std::is_same_v<T, Component>) {
            builder.template Base<Component>();
        } else if constexpr (std::derived_from<T, Asset> && !std::is_same_v<T, Asset>) {
            builder.template Base<Asset>();
        } else if constexpr (!std::is_same_v<T, Object>) {
            builder.template Base<Object>();
        }
    }
    if constexpr (HasDescribe<T>) {
        // A class without a Describe of its own is all that its nearest described base is.
        using Described = std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>;
        if constexpr (std::is_same_v<Described, T>) {
            T::Describe(builder);
        } else {
            builder.template Base<Described>();
        }
    } else if constexpr (HasDescribeType<T>) {
        DescribeType(builder);
    }
}

template <class T>
void Fill(Type& type) {
    type.name = NameOf(typeid(T));
    if constexpr (!std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
        type.size = sizeof(T);
        type.construct = [](void* place) { std::construct_at(static_cast<T*>(place)); };
        type.destruct = [](void* place) { std::destroy_at(static_cast<T*>(place)); };
    }
    // Lists, optionals and records get no assign here, so that CopyValue goes through their parts
    // and can map the handles inside.
    if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
        type.assign = &Assign<T>;
    }

    // The order of the tests counts: bool is also integral, and std::vector<bool>, whose elements
    // have no addresses, must be caught by its DescribeType before the list test.
    if constexpr (std::is_same_v<T, bool>) {
        type.kind = TypeKind::Bool;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        FillInteger<T>(type);
    } else if constexpr (std::is_floating_point_v<T>) {
        type.kind = TypeKind::Real;
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.kind = TypeKind::Text;
        type.name = "text";
    } else if constexpr (ObjectHandle<T>) {
        FillHandle<T>(type);
    } else if constexpr (HasDescribe<T> || HasDescribeType<T> || std::derived_from<T, Object>) {
        FillClass<T>(type);
    } else if constexpr (OwnedRecord<T>) {
        FillOptional<T>(type);
    } else if constexpr (kIs<T, std::optional> || kIs<T, std::vector> || kIsArray<T>) {
        // Without a default constructor resize could not make elements, so the type stays Opaque.
        if constexpr (!std::is_default_constructible_v<typename T::value_type>) {
            type.kind = TypeKind::Opaque;
        } else if constexpr (kIs<T, std::optional>) {
            FillOptional<T>(type);
        } else {
            FillList<T>(type);
        }
    } else if constexpr (std::derived_from<T, EventBase>) {
        FillEvent<T>(type, static_cast<typename T::CallbackType*>(nullptr));
    } else if constexpr (std::is_trivially_copy_assignable_v<T> || kIs<T, std::shared_ptr>) {
        type.assign = &Assign<T>;
    }
}

/// Makes a Type that lasts as long as the process.
const Type& MakeType(void (*fill)(Type&));

}

/// The one Type of T. Classes that T names in handles have to be complete here.
template <class T>
const Type& TypeOf() {
    // Initialised once, even when threads race. Filling must not call TypeOf for the same T, as
    // entering this initialiser again is undefined; hence the getters, through which a record can
    // hold a list of itself.
    static const Type& type = detail::MakeType(&detail::Fill<T>);
    return type;
}

// The common ones are compiled once.
extern template const Type& TypeOf<bool>();
extern template const Type& TypeOf<int>();
extern template const Type& TypeOf<float>();
extern template const Type& TypeOf<std::string>();
extern template const Type& TypeOf<OptionalText>();
extern template const Type& TypeOf<Vector2>();
extern template const Type& TypeOf<Vector3>();
extern template const Type& TypeOf<Color>();
extern template const Type& TypeOf<Object>();
extern template const Type& TypeOf<Asset>();
extern template const Type& TypeOf<Event<>>();
extern template const Type& TypeOf<Event<bool>>();
extern template const Type& TypeOf<Event<int>>();
extern template const Type& TypeOf<Event<float>>();
extern template const Type& TypeOf<Event<std::string>>();
extern template const Type& TypeOf<Event<OptionalText>>();

}
