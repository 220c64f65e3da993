#pragma once

// Fills C++ values from authored data, led by their lists of fields. For source files: headers need only Asset.h.

#include "core/Color.h"
#include "core/Math.h"
#include "engine/Assets/AssetStore.h"

#include <span>
#include <vector>

namespace Loom {

/// Fills `value` from `node`; a field that the data leaves out keeps its value, and an unknown one is a DataError.
/// A type with a form of its own offers `ReadFrom(node)`, or an overload of `ReadData(node, value)` beside it. One that
/// has to check or prepare what was read offers `AfterRead(node)`.
template <class T>
void Read(const DataNode& node, T& value);

template <class T>
T ReadAs(const DataNode& node) {
    T value{};
    Read(node, value);
    return value;
}

void ReadData(const DataNode& node, bool& value);
void ReadData(const DataNode& node, int& value);
void ReadData(const DataNode& node, float& value);
void ReadData(const DataNode& node, std::string& value);
/// [x, y], or one number for both.
void ReadData(const DataNode& node, Core::Vector2& value);
void ReadData(const DataNode& node, Core::Vector3& value);
/// [x, y, width, height].
void ReadData(const DataNode& node, Core::Rect& value);
/// "#RRGGBB" or "#RRGGBBAA".
void ReadData(const DataNode& node, Core::Color& value);

template <Core::NamedEnum E>
void ReadData(const DataNode& node, E& value) {
    if (const auto parsed = Core::ParseEnum<E>(node.AsString())) {
        value = *parsed;
        return;
    }
    std::string names;
    Core::ForEachEnumValue<E>([&](std::string_view name, E) { names.append(names.empty() ? "" : ", ").append(name); });
    node.Fail("expected one of " + names);
}

template <class T>
void ReadData(const DataNode& node, std::optional<T>& value) {
    value = node.IsNull() ? std::optional<T>() : ReadAs<T>(node);
}

/// A null element stays in its default state: it is the placeholder of an array that counts from 1.
template <class T>
void ReadData(const DataNode& node, std::vector<T>& values) {
    values.clear();
    values.resize(node.Size());
    for (int i = 0; i < Core::Count(values); ++i)
        if (!node[i].IsNull())
            Read(node[i], values[i]);
}

template <class T, class Less>
void ReadData(const DataNode& node, std::map<std::string, T, Less>& values) {
    values.clear();
    node.ForEachMember([&](const std::string& key, const DataNode& value) { Read(value, values[key]); });
}

namespace Detail {

struct FieldSlot {
    std::string_view Name;
    void* Field;
    void (*Fill)(const DataNode& node, void* field);
};

void FillSlots(const DataNode& node, std::span<const FieldSlot> slots, std::span<const FormerName> formerNames);

template <class T>
void FillSlot(const DataNode& node, void* field) {
    Read(node, *static_cast<T*>(field));
}

/// An asset with several kinds, or that isn't just its fields, offers a static `Make(node)`.
template <class T>
std::unique_ptr<AssetBase> MakeAsset(const DataNode& node) {
    if constexpr (requires { T::Make(node); }) {
        return T::Make(node);
    } else {
        auto asset = std::make_unique<T>();
        Read(node, *asset);
        return asset;
    }
}

} // namespace Detail

/// Reads the listed fields of `record`, passing over its own ReadFrom and AfterRead.
template <Core::HasFields T>
void ReadFields(const DataNode& node, T& record) {
    std::vector<Detail::FieldSlot> slots;
    Core::ForEachField(record, [&]<class Field>(std::string_view name, Field& field) {
        slots.push_back({name, &field, &Detail::FillSlot<Field>});
    });
    if constexpr (requires { T::FormerNames; })
        Detail::FillSlots(node, slots, T::FormerNames);
    else
        Detail::FillSlots(node, slots, {});
}

/// The asset called `name` in its kind's folder.
template <class T>
Asset<T> LoadAsset(AssetStore& assets, const std::string& name, const DataNode* referrer = nullptr) {
    return static_cast<const T&>(assets.Get(Core::TypeId::Of<T>(), T::Folder, name, &Detail::MakeAsset<T>, referrer));
}

template <class T>
void ReadData(const DataNode& node, Asset<T>& asset) {
    if (node.IsNull())
        asset = {};
    else if (node.IsString())
        asset = LoadAsset<T>(node.Assets(), node.AsString(), &node);
    else
        asset = static_cast<const T&>(node.Assets().GetInPlace(Core::TypeId::Of<T>(), node, &Detail::MakeAsset<T>));
}

template <class T>
void Read(const DataNode& node, T& value) {
    if constexpr (requires { value.ReadFrom(node); }) {
        value.ReadFrom(node);
    } else if constexpr (requires { ReadData(node, value); }) {
        ReadData(node, value);
    } else {
        static_assert(Core::HasFields<T>, "a type that is read from data lists its fields with CORE_FIELDS");
        ReadFields(node, value);
    }
    if constexpr (requires { value.AfterRead(node); })
        value.AfterRead(node);
}

} // namespace Loom
