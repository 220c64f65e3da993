#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Core {

/// The identity of a type at run time: it compares, hashes and knows its names. The default value is no type.
class TypeId {
public:
    TypeId() = default;

    template <class T>
    static constexpr TypeId Of() {
        return TypeId(typeid(T));
    }

    /// The most derived type of `object`.
    template <class T>
    static TypeId OfObject(const T& object) {
        return TypeId(typeid(object));
    }

    /// The name without its scopes: "DollComp".
    std::string Name() const;
    /// The name with its scopes, separated by dots: "Game.DollComp".
    std::string FullName() const;
    std::size_t Hash() const { return _info->hash_code(); }

    bool operator==(const TypeId& other) const { return *_info == *other._info; }

private:
    constexpr explicit TypeId(const std::type_info& info) : _info(&info) {}

    const std::type_info* _info = &typeid(void);
};

} // namespace Core

template <>
struct std::hash<Core::TypeId> {
    std::size_t operator()(const Core::TypeId& type) const { return type.Hash(); }
};
