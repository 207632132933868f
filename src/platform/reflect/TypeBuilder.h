#pragma once

#include "platform/base/Json.h"
#include "platform/base/Types.h"
#include "platform/reflect/Type.h"

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace orvanta {

/// Picks one of several overloads: Overload<int>(&Door::Open).
template <class... Args>
struct OverloadPicker {
    template <class Result, class Class>
    constexpr auto operator()(Result (Class::*method)(Args...)) const {
        return method;
    }
    template <class Result, class Class>
    constexpr auto operator()(Result (Class::*method)(Args...) const) const {
        return method;
    }
    template <class Result>
    constexpr auto operator()(Result (*function)(Args...)) const {
        return function;
    }
};

template <class... Args>
inline constexpr OverloadPicker<Args...> Overload;

}

namespace orvanta::platform {

class Component;

template <class T>
const Type& TypeOf();

namespace detail {

template <class T>
concept ObjectReference =
    std::is_reference_v<T> && std::derived_from<std::remove_cvref_t<T>, Object>;

/// The type in which a parameter or a result is held while it travels.
template <class T, class Plain = std::remove_cvref_t<T>>
using Held = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string,
                                std::conditional_t<ObjectReference<T>, Plain*, Plain>>;

template <class Parameter>
decltype(auto) Unpack(const void* address) {
    auto& held = *static_cast<Held<Parameter>*>(const_cast<void*>(address));
    if constexpr (ObjectReference<Parameter>) {
        if (!held) {
            ThrowAbsent();
        }
        return *held;
    } else {
        return held;
    }
}

template <class Function>
Function Stored(const Method& method) {
    Function function;
    std::memcpy(&function, method.function.data(), sizeof function);
    return function;
}

/// Self is void for a function that takes no object.
template <class Self, class Function, class... Parameters>
void CallThunk(const Method& method, [[maybe_unused]] void* self,
               [[maybe_unused]] Listener::Arguments arguments, void*) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        if constexpr (std::is_void_v<Self>) {
            (void)Stored<Function>(method)(Unpack<Parameters>(arguments[I])...);
        } else if constexpr (std::is_member_pointer_v<Function>) {
            (void)(static_cast<Self*>(self)->*Stored<Function>(method))(
                Unpack<Parameters>(arguments[I])...);
        } else {
            (void)Stored<Function>(method)(*static_cast<Self*>(self),
                                           Unpack<Parameters>(arguments[I])...);
        }
    }
    (std::index_sequence_for<Parameters...>{});
}

template <class Self, class Function>
decltype(auto) Get(Function function, [[maybe_unused]] Self& self) {
    if constexpr (std::is_invocable_v<Function, Self&>) {
        return std::invoke(function, self);
    } else {
        return function();
    }
}

template <class Self, class Function>
using GetterResult = decltype(Get(std::declval<Function>(), std::declval<Self&>()));

template <class Self, class Function>
void GetThunk(const Method& method, void* self, Listener::Arguments, void* result) {
    using Result = GetterResult<Self, Function>;
    decltype(auto) value = Get(Stored<Function>(method), *static_cast<Self*>(self));
    if constexpr (ObjectReference<Result>) {
        *static_cast<Held<Result>*>(result) = const_cast<Held<Result>>(&value);
    } else {
        *static_cast<Held<Result>*>(result) = value;
    }
}

template <class Self, class Function>
void PlaceThunk(const Method& method, void* self, Listener::Arguments, void* result) {
    const auto& value = Get(Stored<Function>(method), *static_cast<Self*>(self));
    *static_cast<const void**>(result) = std::addressof(value);
}

template <class Self>
void ReadThunk(const Method& method, void* self, Listener::Arguments arguments, void*) {
    Stored<void (*)(Self&, const Json&, ValueReader&)>(method)(
        *static_cast<Self*>(self), *static_cast<const Json*>(arguments[0]),
        *static_cast<ValueReader*>(const_cast<void*>(arguments[1])));
}

/// A Method before it has a name; unlike one, it costs nothing to make and pass.
struct Binding {
    decltype(Method::function) function{};
    decltype(Method::thunk) thunk = nullptr;
    std::span<const TypeGetter> parameters;
};

template <class... Parameters>
inline constexpr TypeGetter kParameterTypes[] = {&TypeOf<Held<Parameters>>..., nullptr};

template <class Function>
Binding Store(Function function, decltype(Method::thunk) thunk) {
    Binding binding;
    std::memcpy(binding.function.data(), &function, sizeof function);
    binding.thunk = thunk;
    return binding;
}

template <class Self, class... Parameters, class Function>
Binding BindWith(Function function) {
    Binding binding = Store(function, &CallThunk<Self, Function, Parameters...>);
    binding.parameters = {kParameterTypes<Parameters...>, sizeof...(Parameters)};
    return binding;
}

void AddBase(Type& type, const Type& base, std::ptrdiff_t offset);
void AddField(Type& type, std::string_view name, TypeGetter valueType, std::ptrdiff_t offset,
              const Binding& setter);
void AddProperty(Type& type, std::string_view name, TypeGetter valueType, const Binding& getter,
                 const Binding& setter, const Binding& place);
void AddHandler(Type& type, std::string_view name, const Binding& handler);
void SetRange(Type& type, bool ofHandler, NumberRange range);
Method MakeMethod(std::string_view name, const Binding& binding);

}

/// What a class's Describe function fills in. Only what is named here can be reached from a file.
/// Wherever a method is asked for, a static function or a lambda without captures serves too; it
/// may take the object as its first parameter.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : _type(type) {}

    /// Takes over all that a base class describes. Call it first. Component and Asset need none.
    template <class Parent>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<Parent, T> && !std::is_same_v<Parent, T>);
        constexpr std::intptr_t kAnyAddress = 0x1000;
        const Parent* parent = reinterpret_cast<const T*>(kAnyAddress);
        detail::AddBase(_type, TypeOf<Parent>(),
                        reinterpret_cast<std::intptr_t>(parent) - kAnyAddress);
        return *this;
    }

    /// Data that files write straight into the member, and that Instantiate copies.
    template <class Value, class Class>
    TypeBuilder& Field(std::string_view name, Value Class::*member) {
        detail::AddField(_type, name, &TypeOf<Value>, OffsetOf<Value>(member), {});
        _describedHandler = false;
        return *this;
    }

    /// A field that wiring, animators and the driver write through a setter once it is loaded.
    template <class Value, class Class, class Setter>
    TypeBuilder& Field(std::string_view name, Value Class::*member, Setter setter) {
        detail::AddField(_type, name, &TypeOf<Value>, OffsetOf<Value>(member), Bind(setter));
        _describedHandler = false;
        return *this;
    }

    template <class Getter>
    TypeBuilder& Property(std::string_view name, Getter getter) {
        return AddProperty(name, Plain(getter), {});
    }

    /// A file that sets a property calls the setter before the creation hook has run.
    template <class Getter, class Setter>
    TypeBuilder& Property(std::string_view name, Getter getter, Setter setter) {
        return AddProperty(name, Plain(getter), Bind(setter));
    }

    /// Something that an event can be wired to. Overloads are added under the same name.
    template <class Function>
    TypeBuilder& Handler(std::string_view name, Function function) {
        detail::AddHandler(_type, name, Bind(function));
        _describedHandler = true;
        return *this;
    }

    /// Bounds the numbers that files and wiring give the field or property described just before,
    /// or each number parameter of the handler: a number that sizes work, such as a count.
    TypeBuilder& Range(double lowest, double highest) {
        detail::SetRange(_type, _describedHandler, {lowest, highest});
        return *this;
    }

    /// Gives the type a JSON form of its own. The function throws DataError for bad input.
    TypeBuilder& Reader(void (*read)(T&, const Json&, ValueReader&)) {
        _type.reader = detail::MakeMethod("", detail::Store(read, &detail::ReadThunk<T>));
        if constexpr (std::is_copy_assignable_v<T>) {
            _type.assign = [](void* to, const void* from) {
                *static_cast<T*>(to) = *static_cast<const T*>(from);
            };
        }
        return *this;
    }

    TypeBuilder& Writer(Json (*write)(const T&)) {
        _type.writer =
            detail::MakeMethod("", detail::Store(write, &detail::GetThunk<T, decltype(write)>));
        return *this;
    }

    /// How an asset of this class, or of one derived from it, is made from a file that is not
    /// plain JSON data. The function throws DataError for a damaged file.
    TypeBuilder& Loader(Shared<Asset> (*load)(AssetSource&, const std::string& path)) {
        _type.loader = load;
        return *this;
    }

private:
    // In this ABI a pointer to a data member is the member's offset.
    template <class Value>
    static std::ptrdiff_t OffsetOf(std::type_identity_t<Value T::*> member) {
        static_assert(!std::is_function_v<Value>, "A field is a data member");
        return __builtin_bit_cast(std::ptrdiff_t, member);
    }

    template <class Function>
    static auto Plain(Function function) {
        if constexpr (std::is_class_v<Function>) {
            return +function;
        } else {
            return function;
        }
    }

    template <class Getter>
    TypeBuilder& AddProperty(std::string_view name, Getter getter, const detail::Binding& setter) {
        using Result = detail::GetterResult<T, Getter>;
        detail::Binding place;
        if constexpr (std::is_lvalue_reference_v<Result> && !detail::ObjectReference<Result>) {
            place = detail::Store(getter, &detail::PlaceThunk<T, Getter>);
        }
        detail::AddProperty(_type, name, &TypeOf<detail::Held<Result>>,
                            detail::Store(getter, &detail::GetThunk<T, Getter>), setter, place);
        _describedHandler = false;
        return *this;
    }

    template <class Result, class Class, class... Parameters>
    static detail::Binding Bind(Result (Class::*method)(Parameters...)) {
        return detail::BindWith<T, Parameters...>(method);
    }
    template <class Result, class Class, class... Parameters>
    static detail::Binding Bind(Result (Class::*method)(Parameters...) const) {
        return detail::BindWith<T, Parameters...>(method);
    }
    template <class Result, class... Parameters>
    static detail::Binding Bind(Result (*function)(T&, Parameters...)) {
        return detail::BindWith<T, Parameters...>(function);
    }
    template <class Result, class... Parameters>
    static detail::Binding Bind(Result (*function)(Parameters...)) {
        return detail::BindWith<void, Parameters...>(function);
    }
    template <class Lambda>
    requires std::is_class_v<Lambda>
    static detail::Binding Bind(Lambda lambda) { return Bind(+lambda); }

    Type& _type;
    bool _describedHandler = false;
};

// A type that cannot have a Describe member is described by an overload of DescribeType.
void DescribeType(TypeBuilder<Vector2>& type);
void DescribeType(TypeBuilder<Vector3>& type);
void DescribeType(TypeBuilder<Vector4>& type);
void DescribeType(TypeBuilder<Vector2Int>& type);
void DescribeType(TypeBuilder<Quaternion>& type);
void DescribeType(TypeBuilder<Matrix4>& type);
void DescribeType(TypeBuilder<Color>& type);
void DescribeType(TypeBuilder<Rect>& type);
void DescribeType(TypeBuilder<Json>& type);
void DescribeType(TypeBuilder<std::vector<bool>>& type);

}

#include "platform/reflect/TypeOf.h"
