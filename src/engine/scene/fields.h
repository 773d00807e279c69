/*
 * Turns one `Declare` function per type into a `TypeInfo` that callers can use through `void*`,
 * without knowing the type. `TypeOf` builds that info once, on first use, by letting `Declare`
 * fill it through `Fields`. A declared field becomes a `DeclaredField`, whose access object either
 * touches a member in place or goes through a getter and a setter. A declared method becomes a
 * callback that converts an `Argument` to the parameter's type. `RegisterComponent` hands over a
 * factory, the `TypeOf` function and a flag for each hook it checks.
 */
#pragma once

#include <cstring>

#include "engine/scene/field_values.h"

namespace kerfu {
namespace detail {

/// A field of class `T` that holds a `Value`, reached through `Access`.
template <class T, class Value, class Access>
class DeclaredField final : public FieldInfo {
public:
    DeclaredField(std::string_view name, Access access) : FieldInfo(name), access(access) {}

    // `object` must point at the `T` itself: the cast from `void*` adjusts nothing, so the address
    // of a base that lies elsewhere in `T` would be misread.
    void Read(void* object, const DataNode& node) const override {
        access.Change(*static_cast<T*>(object), [&](Value& value) { ReadValue(node, value); });
    }

    void Copy(void* object, const void* original, const CopyMap& map) const override {
        // A getter may return by value; binding the result to a const reference keeps that
        // temporary alive until the copy is done.
        const Value& source = access.Get(*static_cast<const T*>(original));
        access.Change(*static_cast<T*>(object),
                      [&](Value& value) { CopyValue(value, source, map); });
    }

    Blending GetBlending() const override {
        return Blendable<Value> ? Blending::Numbers : Blending::Steps;
    }

    Vec4 ReadNumbers(const DataNode& node) const override {
        if constexpr (Blendable<Value>) return ToNumbers(ReadAs<Value>(node));
        return {};
    }

    Vec4 GetNumbers(const void* object) const override {
        if constexpr (Blendable<Value>)
            return ToNumbers(access.Get(*static_cast<const T*>(object)));
        return {};
    }

    void SetNumbers(void* object, const Vec4& numbers) const override {
        // The reverse of `ToNumbers`: a 12-byte value takes the first 12 bytes of the `Vec4`. A
        // type that is not blendable is left as it was.
        if constexpr (Blendable<Value>) {
            access.Change(*static_cast<T*>(object), [&](Value& value) {
                std::memcpy(static_cast<void*>(&value), &numbers, sizeof(Value));
            });
        }
    }

private:
    static Vec4 ToNumbers(const Value& value) {
        Vec4 numbers;
        // The bytes are taken as they lie, so a blendable type must not be larger than a `Vec4`.
        std::memcpy(static_cast<void*>(&numbers), &value, sizeof(Value));
        return numbers;
    }

    Access access;
};

template <class T, class Value>
struct MemberAccess {
    const Value& Get(const T& object) const { return object.*member; }
    void Change(T& object, auto change) const { change(object.*member); }

    Value T::*member;
};

template <class T, class Value, class Getter, class Setter>
struct PropertyAccess {
    decltype(auto) Get(const T& object) const { return std::invoke(getter, object); }
    void Change(T& object, auto change) const {
        // The change is made to a copy, which the setter then receives whole. If `change` throws,
        // the setter does not run and the object keeps its old value.
        Value value = Get(object);
        change(value);
        std::invoke(setter, object, std::move(value));
    }

    Getter getter;
    Setter setter;
};

[[noreturn]] void ThrowWrongArgument();

template <class Parameter>
Parameter ConvertArgument(const Argument& argument) {
    if constexpr (std::is_same_v<Parameter, Argument>) {
        return argument;
    } else if constexpr (std::is_same_v<Parameter, SceneObject*>) {
        if (const auto* object = std::get_if<Handle<SceneObject>>(&argument)) return *object;
    } else if constexpr (std::is_enum_v<Parameter>) {
        if (const auto* number = std::get_if<int>(&argument))
            return static_cast<Parameter>(*number);
        if (const auto* name = std::get_if<std::string>(&argument)) {
            if (const auto value = ParseEnum<Parameter>(*name)) return *value;
        }
    } else if constexpr (std::is_arithmetic_v<Parameter>) {
        if (const auto* flag = std::get_if<bool>(&argument)) return static_cast<Parameter>(*flag);
        if (const auto* whole = std::get_if<int>(&argument)) return static_cast<Parameter>(*whole);
        if (const auto* real = std::get_if<float>(&argument)) return static_cast<Parameter>(*real);
    } else {
        if (const auto* text = std::get_if<std::string>(&argument)) return Parameter(*text);
    }
    ThrowWrongArgument();
}

}  // namespace detail

/// The one declaration of a component or record, which serves loading, copying, animation and calls
/// by name:
///
///     KERFU_COMPONENT(Spinner);
///
///     void Spinner::Declare(Fields<Spinner>& type) {
///         type.Field("speed", &Spinner::speed).Method("Reverse", &Spinner::Reverse);
///     }
template <class T>
class Fields {
public:
    explicit Fields(TypeInfo& info) : info(info) {}

    /// Takes over the fields, methods and order that `Base` declares.
    template <class Base>
    Fields& Extends() {
        // This builds the base's info first if need be. Its address stays valid because it is a
        // static local of `TypeOf`.
        info.base = &TypeOf<Base>();
        // Going through `T*` lets the compiler shift the address when `Base` does not lie at the
        // start of `T`.
        info.toBase = [](void* object) -> void* {
            return static_cast<Base*>(static_cast<T*>(object));
        };
        // This replaces any order set before, so `Order` has to be called after `Extends`.
        info.order = info.base->order;
        return *this;
    }

    /// Hooks of lower orders run first; 0 is the default, and the engine's own use -1000 and below.
    Fields& Order(int order) {
        info.order = order;
        return *this;
    }

    // `Owner` may be a base of `T`, since a pointer to a base's member converts to one of `T`.
    template <class Value, class Owner>
    Fields& Field(std::string_view name, Value Owner::*member) {
        return Add<Value>(name, detail::MemberAccess<T, Value>{member});
    }

    /// A field behind a getter and a setter. The setter also runs before `OnCreate`.
    template <class Getter, class Setter>
    Fields& Property(std::string_view name, Getter getter, Setter setter) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        return Add<Value>(name, detail::PropertyAccess<T, Value, Getter, Setter>{getter, setter});
    }

    template <class Result, class Owner>
    Fields& Method(std::string_view name, Result (Owner::*method)()) {
        info.methods.push_back({name, [method](void* object, const Argument&) {
                                    (static_cast<T*>(object)->*method)();
                                }});
        return *this;
    }

    /// The parameter is a bool, number, text, enumeration, `SceneObject*` or `Argument`.
    template <class Result, class Owner, class Parameter>
    Fields& Method(std::string_view name, Result (Owner::*method)(Parameter)) {
        // A `const std::string&` parameter is converted as a plain `std::string`, a temporary that
        // lives until the method returns.
        info.methods.push_back(
            {name, [method](void* object, const Argument& argument) {
                 (static_cast<T*>(object)->*method)(
                     detail::ConvertArgument<std::remove_cvref_t<Parameter>>(argument));
             }});
        return *this;
    }

private:
    template <class Value, class Access>
    Fields& Add(std::string_view name, Access access) {
        info.fields.push_back(
            std::make_unique<detail::DeclaredField<T, Value, Access>>(name, access));
        return *this;
    }

    TypeInfo& info;
};

namespace detail {

// `Base` is deduced from the type of the inherited `Declare`; the function pointer serves only for
// that and is not called.
template <class T, class Base>
void ExtendDeclaringBase(Fields<T>& type, void (*)(Fields<Base>&)) {
    type.template Extends<Base>();
}

template <class T>
bool RegisterComponent(std::string_view name) {
    // The address of a hook that no class overrides is still that of a member of `Component`.
    using Inherited = void (Component::*)();
    // A hook's flag is true when its address has another type than `Inherited`, which is also so
    // if a class between `Component` and `T` overrides it. `TypeOf<T>` is passed as a function,
    // not called here.
    return ComponentType::Register(
        typeid(T),
        {name, []() -> std::unique_ptr<Component> {
        return std::make_unique<T>(); }, TypeOf<T>,
         !requires { requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>;
}
, !requires {
    requires std::same_as<decltype(&T::OnUpdate), Inherited>;
}
, !requires {
    requires std::same_as<decltype(&T::OnLateUpdate), Inherited>;
}
, !requires {
    requires std::same_as<decltype(&T::OnTransformChanged), Inherited>;
}
}  // namespace detail
);
}  // namespace kerfu

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    // `Declare` must not ask for `TypeOf` of its own class, as that would enter this
    // initialization again. A class that merely inherits a `Declare` extends the class that has
    // it, and one without any gets an empty info.
    static const TypeInfo INFO = [] {
        TypeInfo info;
        Fields<T> type(info);
        if constexpr (Declared<T>) {
            T::Declare(type);
        } else if constexpr (requires { &T::Declare; }) {
            detail::ExtendDeclaringBase(type, &T::Declare);
        }
        return info;
    }();
    return INFO;
}

}  // namespace kerfu

/// Makes a component class known to scenes, templates and `SceneObject::Add`.
#define KERFU_COMPONENT(Class)                              \
    [[maybe_unused]] static const bool Class##_REGISTERED = \
        ::kerfu::detail::RegisterComponent<Class>(#Class)
