#pragma once

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// Lists a type's fields, once, inside the type. The list serves injection, loading and saving alike.
#define CORE_FIELDS(Type, ...) BOOST_DESCRIBE_CLASS(Type, (), (__VA_ARGS__), (), ())

/// Like CORE_FIELDS, for a type that inherits the listed fields of `Base`.
#define CORE_DERIVED_FIELDS(Type, Base, ...) BOOST_DESCRIBE_CLASS(Type, (Base), (__VA_ARGS__), (), ())

/// Lists the values of an enum, beside it in its namespace.
#define CORE_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)

/// Lists the values of an enum that is declared inside a class.
#define CORE_NESTED_ENUM(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)

namespace Core {

/// A type that lists its fields. The list of a base class does not count.
template <class T>
concept HasFields = boost::describe::has_describe_members<std::remove_const_t<T>>::value;

/// An enum that lists its values.
template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;

namespace Detail {

template <template <class...> class List, class... Items, class Visitor>
constexpr void ForEachIn(List<Items...>, [[maybe_unused]] Visitor&& visit) {
    (visit(Items{}), ...);
}

} // namespace Detail

/// Calls `visit(name, field)` for every listed field of `object`: inherited fields first, each in list order.
template <HasFields T, class Visitor>
void ForEachField(T& object, Visitor&& visit) {
    using namespace boost::describe;
    using Plain = std::remove_const_t<T>;
    Detail::ForEachIn(describe_bases<Plain, mod_any_access>{}, [&](auto base) {
        using Base = typename decltype(base)::type;
        ForEachField(static_cast<std::conditional_t<std::is_const_v<T>, const Base&, Base&>>(object), visit);
    });
    Detail::ForEachIn(describe_members<Plain, mod_any_access>{},
                      [&](auto field) { visit(std::string_view(field.name), object.*field.pointer); });
}

/// Calls `visit(name, value)` for every listed value of an enum, in list order.
template <NamedEnum E, class Visitor>
constexpr void ForEachEnumValue(Visitor&& visit) {
    Detail::ForEachIn(boost::describe::describe_enumerators<E>{},
                      [&](auto item) { visit(std::string_view(item.name), item.value); });
}

template <NamedEnum E>
constexpr int EnumCount() {
    int count = 0;
    ForEachEnumValue<E>([&](std::string_view, E) { ++count; });
    return count;
}

/// The declared name of `value`; empty for a number that is no value of the enum.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    std::string_view result;
    ForEachEnumValue<E>([&](std::string_view name, E candidate) {
        if (candidate == value && result.empty())
            result = name;
    });
    return result;
}

/// The declared name of `value`, or its number when it has none: what is shown of a value that came from outside.
template <NamedEnum E>
std::string EnumText(E value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<std::underlying_type_t<E>>(value)) : std::string(name);
}

/// The value declared as exactly `name`.
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    std::optional<E> result;
    ForEachEnumValue<E>([&](std::string_view candidate, E value) {
        if (candidate == name)
            result = value;
    });
    return result;
}

} // namespace Core
