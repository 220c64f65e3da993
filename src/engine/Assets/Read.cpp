/*
 * Turns single nodes into basic C++ values, and hands the members of an object to the fields that
 * take them. The overloads leave it to DataNode's accessors to refuse a wrong kind, and check only
 * the count of numbers or the form of a colour themselves. FillSlots serves ReadFields without
 * knowing any field's type: each slot pairs an address with the function that can fill it.
 */
#include "engine/Assets/Read.h"

#include <algorithm>

namespace Loom {
namespace {

void ExpectNumbers(const DataNode& node, int count) {
    // The count has to match exactly, so a third number for a Vector2 fails too.
    if (!node.IsArray() || node.Size() != count)
        node.Fail(fmt::format("expected {} numbers", count));
}

} // namespace

void ReadData(const DataNode& node, bool& value) {
    value = node.AsBool();
}

void ReadData(const DataNode& node, int& value) {
    value = node.AsInt();
}

void ReadData(const DataNode& node, float& value) {
    value = node.AsFloat();
}

void ReadData(const DataNode& node, std::string& value) {
    value = node.AsString();
}

void ReadData(const DataNode& node, Core::Vector2& value) {
    if (node.IsNumber()) {
        value = Core::Vector2(node.AsFloat());
        return;
    }
    ExpectNumbers(node, 2);
    value = {node[0].AsFloat(), node[1].AsFloat()};
}

void ReadData(const DataNode& node, Core::Vector3& value) {
    ExpectNumbers(node, 3);
    value = {node[0].AsFloat(), node[1].AsFloat(), node[2].AsFloat()};
}

void ReadData(const DataNode& node, Core::Rect& value) {
    ExpectNumbers(node, 4);
    value = {node[0].AsFloat(), node[1].AsFloat(), node[2].AsFloat(), node[3].AsFloat()};
}

void ReadData(const DataNode& node, Core::Color& value) {
    const auto color = Core::Color::Parse(node.AsString());
    if (!color)
        node.Fail("expected a colour as #RRGGBB or #RRGGBBAA");
    value = *color;
}

void Detail::FillSlots(const DataNode& node, std::span<const FieldSlot> slots,
                       std::span<const FormerName> formerNames) {
    node.ForEachMember([&](std::string_view key, const DataNode& value) {
        // A former name is replaced before the lookup, so both spellings reach the same slot. If
        // the data has both, the one visited later is read over the other.
        if (const auto renamed = std::ranges::find(formerNames, key, &FormerName::Former); renamed != formerNames.end())
            key = renamed->Current;
        const auto slot = std::ranges::find(slots, key, &FieldSlot::Name);
        // Fails on the member rather than on the object, so that the path leads to the unknown
        // key.
        if (slot == slots.end())
            value.Fail("unknown field");
        slot->Fill(value, slot->Field);
    });
}

} // namespace Loom
