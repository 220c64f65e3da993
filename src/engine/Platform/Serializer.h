#pragma once

// Records to MessagePack and back, led by their lists of fields. A value is a bool, int, float, string, enum, Vector2,
// record, or an optional, unique_ptr, vector or text-keyed map of values.

#include "core/Exception.h"
#include "core/Math.h"
#include "core/Reflection.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Loom {

/// Bytes that don't hold the value asked for: cut short, too many, nested too deeply, or of another shape.
struct SerializerError : Core::Exception {
    using Core::Exception::Exception;
};

inline constexpr std::size_t MaxSerializedBytes = 1 << 20;

namespace Detail {

/// A place in a document that is being written. It is null until it is set.
class PackedWriter {
public:
    static std::string Pack(const std::function<void(PackedWriter root)>& write);

    void Set(bool value);
    void Set(int value);
    void Set(float value);
    void Set(const std::string& value);
    void SetEmptyArray();
    void SetEmptyMap();
    PackedWriter AddElement();
    PackedWriter AddMember(std::string_view name);

private:
    explicit PackedWriter(void* value) : _value(value) {}

    void* _value;
};

/// A place in a document that has been read. Asking it for what it doesn't hold throws.
class PackedReader {
public:
    static void Unpack(std::string_view bytes, const std::function<void(PackedReader root)>& read);

    bool IsNull() const;
    void Get(bool& value) const;
    void Get(int& value) const;
    void Get(float& value) const;
    void Get(std::string& value) const;
    std::vector<PackedReader> Elements() const;
    std::map<std::string_view, PackedReader> Members() const;

private:
    explicit PackedReader(const void* value) : _value(value) {}

    const void* _value;
};

template <class T, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;

template <template <class...> class Template, class... Arguments>
inline constexpr bool IsInstanceOf<Template<Arguments...>, Template> = true;

template <class T>
void PackValue(PackedWriter to, const T& value) {
    if constexpr (IsInstanceOf<T, std::optional> || IsInstanceOf<T, std::unique_ptr>) {
        if (value)
            PackValue(to, *value);
    } else if constexpr (IsInstanceOf<T, std::vector>) {
        to.SetEmptyArray();
        for (const auto& element : value)
            PackValue(to.AddElement(), element);
    } else if constexpr (IsInstanceOf<T, std::map>) {
        to.SetEmptyMap();
        for (const auto& [key, element] : value)
            PackValue(to.AddMember(key), element);
    } else if constexpr (std::same_as<T, Core::Vector2>) {
        PackValue(to, std::vector{value.x, value.y});
    } else if constexpr (std::is_enum_v<T>) {
        to.Set(static_cast<int>(value));
    } else if constexpr (Core::HasFields<T>) {
        to.SetEmptyMap();
        Core::ForEachField(value, [&](std::string_view name, auto& field) { PackValue(to.AddMember(name), field); });
    } else {
        to.Set(value);
    }
}

template <class T>
T UnpackValue(PackedReader from) {
    T value{};
    if constexpr (IsInstanceOf<T, std::optional>) {
        if (!from.IsNull())
            value = UnpackValue<typename T::value_type>(from);
    } else if constexpr (IsInstanceOf<T, std::unique_ptr>) {
        if (!from.IsNull())
            value = std::make_unique<typename T::element_type>(UnpackValue<typename T::element_type>(from));
    } else if constexpr (IsInstanceOf<T, std::vector>) {
        for (const PackedReader element : from.Elements())
            value.push_back(UnpackValue<typename T::value_type>(element));
    } else if constexpr (IsInstanceOf<T, std::map>) {
        for (const auto& [key, element] : from.Members())
            value.emplace(key, UnpackValue<typename T::mapped_type>(element));
    } else if constexpr (std::same_as<T, Core::Vector2>) {
        const auto parts = UnpackValue<std::vector<float>>(from);
        if (parts.size() != 2)
            throw SerializerError("expected two numbers, found {}", parts.size());
        value = {parts[0], parts[1]};
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(UnpackValue<int>(from));
    } else if constexpr (Core::HasFields<T>) {
        const auto members = from.Members();
        Core::ForEachField(value, [&]<class Field>(std::string_view name, Field& field) {
            if (const auto member = members.find(name); member != members.end())
                field = UnpackValue<Field>(member->second);
        });
    } else {
        from.Get(value);
    }
    return value;
}

} // namespace Detail

/// The bytes of `value`. One that Deserialize would refuse as too large is refused here already.
template <class T>
std::string Serialize(const T& value) {
    return Detail::PackedWriter::Pack([&](Detail::PackedWriter root) { Detail::PackValue(root, value); });
}

/// The value in `bytes`, which may come from anywhere. Fields go by name: a missing one keeps its default, and an
/// unknown one is passed over.
template <class T>
T Deserialize(std::string_view bytes) {
    T value{};
    Detail::PackedReader::Unpack(bytes, [&](Detail::PackedReader root) { value = Detail::UnpackValue<T>(root); });
    return value;
}

} // namespace Loom
