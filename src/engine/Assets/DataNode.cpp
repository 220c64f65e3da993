/*
 * Gives checked, read-only access to parsed JSON through small handles that point into the tree a
 * DataFile owns. The converting and indexing methods test the kind of value first and end in Fail
 * on a mismatch, which throws a DataError naming the file and the path. Stepping inwards copies
 * the handle and swaps only its value pointer, so the file, asset store and holder pass down to
 * the nodes below. The DataFile has to outlive its nodes and stay where it is, since they refer to
 * it by address.
 */
#include "engine/Assets/DataNode.h"

#include "engine/Assets/DataFile.h"

#include <cmath>
#include <limits>

namespace Loom {
namespace {

const Json& Value(const void* value) {
    return *static_cast<const Json*>(value);
}

/// How a path names `value`: an object of a template goes by its name, and says which template it came from.
std::string Step(const std::string& key, const Json& value) {
    if (!value.is_object() || !value.contains("name") || !value["name"].is_string())
        return key;
    std::string step = value["name"];
    if (const auto origin = value.find("template"); origin != value.end() && origin->is_string())
        step += fmt::format("(from {})", origin->get<std::string>());
    return step;
}

// Paths are needed only for errors, so they are searched for then instead of being carried by every node.
std::optional<std::string> PathTo(const Json& from, const void* target) {
    // Compares addresses, not contents: equal values in two places have different paths.
    if (&from == target)
        return "";
    // Searches depth first, and the hit puts each step in front on the way back. An object named
    // "Hips" from template "doll" in the root's "children" gives "/Hips(from doll)": the key
    // "children" is dropped, unless the array itself is the target.
    if (from.is_structured())
        for (const auto& item : from.items())
            if (const auto rest = PathTo(item.value(), target))
                return item.key() == "children" && !rest->empty() ? *rest
                                                                  : "/" + Step(item.key(), item.value()) + *rest;
    return std::nullopt;
}

} // namespace

DataNode::DataNode(const DataFile& file, AssetStore& assets) : _value(&file.Root), _file(&file), _assets(&assets) {}

bool DataNode::IsNull() const {
    return Value(_value).is_null();
}

bool DataNode::IsNumber() const {
    return Value(_value).is_number();
}

bool DataNode::IsString() const {
    return Value(_value).is_string();
}

bool DataNode::IsArray() const {
    return Value(_value).is_array();
}

bool DataNode::IsObject() const {
    return Value(_value).is_object();
}

bool DataNode::AsBool() const {
    if (!Value(_value).is_boolean())
        Fail("expected true or false");
    return Value(_value).get<bool>();
}

int DataNode::AsInt() const {
    // 0.5 stands in for anything that isn't a number, so the test for whole numbers refuses it as
    // well.
    const double number = IsNumber() ? Value(_value).get<double>() : 0.5;
    // The range is tested before the cast, which is undefined for a double that an int can't hold.
    // 2.0 passes as 2, while 2.5 fails.
    if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max())
        Fail("expected a whole number");
    return static_cast<int>(number);
}

float DataNode::AsFloat() const {
    // Tested as a double, before narrowing: 1e39 is refused instead of becoming infinite.
    if (!IsNumber() || std::abs(Value(_value).get<double>()) > std::numeric_limits<float>::max())
        Fail("expected a number");
    return Value(_value).get<float>();
}

const std::string& DataNode::AsString() const {
    if (!IsString())
        Fail("expected a text");
    // The reference points into the file's tree and is valid only as long as that is.
    return Value(_value).get_ref<const std::string&>();
}

int DataNode::Size() const {
    if (!IsArray())
        Fail("expected an array");
    return Core::Count(Value(_value));
}

DataNode DataNode::operator[](int index) const {
    // Size also refuses a value that isn't an array. Index 2 in an array of two reports "expected
    // at least 3 elements".
    if (index < 0 || index >= Size())
        Fail(fmt::format("expected at least {} elements", index + 1));
    return Inner(&Value(_value)[index]);
}

DataNode DataNode::operator[](std::string_view key) const {
    const auto member = Find(key);
    if (!member)
        Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
    if (!IsObject())
        Fail("expected an object");
    // A member that holds null is still found; only an absent key gives none.
    for (const auto& [name, value] : Value(_value).get_ref<const Json::object_t&>())
        if (name == key)
            return Inner(&value);
    return std::nullopt;
}

void DataNode::ForEachMember(const std::function<void(const std::string&, const DataNode&)>& visit) const {
    if (!IsObject())
        Fail("expected an object");
    for (const auto& [key, value] : Value(_value).get_ref<const Json::object_t&>())
        if (!key.starts_with('$'))
            visit(key, Inner(&value));
}

std::string DataNode::Where() const {
    // The root's path is empty, which leaves the file's name alone.
    const std::string path = PathTo(_file->Root, _value).value_or("");
    return path.empty() ? _file->Name : fmt::format("{}: {}", _file->Name, path);
}

void DataNode::Fail(std::string_view problem) const {
    throw DataError("{}: {}", Where(), problem);
}

DataNode DataNode::WithHolder(SceneObject* holder) const {
    // Changes a copy: this node keeps its holder, and nodes reached through the copy inherit the
    // new one.
    DataNode node = *this;
    node._holder = holder;
    return node;
}

DataNode DataNode::Inner(const void* value) const {
    DataNode node = *this;
    node._value = value;
    return node;
}

} // namespace Loom
