/*
 * Turns a JSON tree into MessagePack and back, behind writer and reader handles that hold an
 * untyped pointer to a node, which keeps the JSON library out of the header. Pack lets a callback
 * fill the tree, then encodes it. Unpack checks the size, runs SoundnessCheck over the bytes and
 * only then builds the tree for its callback. The handles own nothing and are valid only while
 * that tree lives.
 */
#include "engine/Platform/Serializer.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Loom::Detail {
namespace {

using Tree = nlohmann::json;

/// A first pass that builds nothing. The library's reader recurses, so deep nesting would overflow the stack.
class SoundnessCheck final : public Tree::json_sax_t {
public:
    explicit SoundnessCheck(std::size_t size) : _size(size) {}

    bool start_object(std::size_t) override { return Enter(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool key(string_t&) override { return true; }

    /// The reader tells the byte that it could not take, counted from 1.
    bool parse_error(std::size_t position, const std::string&, const Tree::exception&) override {
        // A complete value with something behind it ends up here. For a one-byte value and one
        // extra byte the position is 2, and the message says that the data ends at byte 1 of 2.
        if (_isWhole)
            throw SerializerError("the data ends at byte {} of {}", position - 1, _size);
        throw SerializerError("the data is damaged or cut short at byte {}", position);
    }

private:
    static constexpr int MaxDepth = 32;

    bool Enter() {
        // Arrays and maps count alike: 32 levels pass, and the 33rd throws, which also unwinds the
        // reader.
        if (++_depth > MaxDepth)
            throw SerializerError("the data is nested too deeply");
        return true;
    }

    bool Leave() {
        // The depth drops first, so that closing the outermost container counts as a value at
        // depth 0.
        --_depth;
        return Value();
    }

    /// A value outside any other is the whole of the data.
    bool Value() {
        _isWhole = _depth == 0;
        return true;
    }

    std::size_t _size;
    int _depth = 0;
    bool _isWhole = false;
};

void CheckSize(std::string_view bytes) {
    if (bytes.size() > MaxSerializedBytes)
        throw SerializerError("the data is too large: {} bytes", bytes.size());
}

Tree& TreeAt(void* value) {
    return *static_cast<Tree*>(value);
}

const Tree& Expect(const void* value, bool (Tree::*isExpected)() const noexcept, std::string_view expected) {
    const Tree& tree = *static_cast<const Tree*>(value);
    if (!(tree.*isExpected)())
        throw SerializerError("expected {}, found {}", expected, tree.type_name());
    return tree;
}

} // namespace

std::string PackedWriter::Pack(const std::function<void(PackedWriter)>& write) {
    Tree root;
    write(PackedWriter(&root));
    std::string bytes;
    Tree::to_msgpack(root, bytes);
    // The same limit as in Unpack, so what is written here is never refused there for its size.
    CheckSize(bytes);
    return bytes;
}

void PackedWriter::Set(bool value) {
    TreeAt(_value) = value;
}

void PackedWriter::Set(int value) {
    TreeAt(_value) = value;
}

void PackedWriter::Set(float value) {
    TreeAt(_value) = value;
}

void PackedWriter::Set(const std::string& value) {
    TreeAt(_value) = value;
}

// Needed even when no element follows: the node would stay null, and Elements refuses null.
void PackedWriter::SetEmptyArray() {
    TreeAt(_value) = Tree::array();
}

void PackedWriter::SetEmptyMap() {
    TreeAt(_value) = Tree::object();
}

PackedWriter PackedWriter::AddElement() {
    // Adding another element may move the earlier ones, so finish with the returned writer before
    // the next call on the same array.
    return PackedWriter(&TreeAt(_value).emplace_back());
}

PackedWriter PackedWriter::AddMember(std::string_view name) {
    return PackedWriter(&TreeAt(_value)[std::string(name)]);
}

void PackedReader::Unpack(std::string_view bytes, const std::function<void(PackedReader)>& read) {
    CheckSize(bytes);
    SoundnessCheck check(bytes.size());
    // The result can be ignored because the handler's callbacks either return true or throw.
    Tree::sax_parse(bytes, &check, Tree::input_format_t::msgpack);
    const Tree root = Tree::from_msgpack(bytes);
    read(PackedReader(&root));
}

bool PackedReader::IsNull() const {
    return static_cast<const Tree*>(_value)->is_null();
}

void PackedReader::Get(bool& value) const {
    Expect(_value, &Tree::is_boolean, "boolean").get_to(value);
}

void PackedReader::Get(int& value) const {
    // A double holds every int exactly, and a huge unsigned value stays huge instead of wrapping
    // to a negative one. 2147483647 passes and 2147483648 is refused.
    const auto wide = Expect(_value, &Tree::is_number_integer, "integer").get<double>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        throw SerializerError("{} is too large an integer", wide);
    value = static_cast<int>(wide);
}

void PackedReader::Get(float& value) const {
    // Integers are accepted too, so a stored 3 reads as 3.0.
    Expect(_value, &Tree::is_number, "number").get_to(value);
}

void PackedReader::Get(std::string& value) const {
    Expect(_value, &Tree::is_string, "string").get_to(value);
}

std::vector<PackedReader> PackedReader::Elements() const {
    std::vector<PackedReader> elements;
    for (const Tree& element : Expect(_value, &Tree::is_array, "array"))
        elements.push_back(PackedReader(&element));
    return elements;
}

std::map<std::string_view, PackedReader> PackedReader::Members() const {
    // The names are views into the tree's own keys, so the map must not outlast the callback of
    // Unpack.
    std::map<std::string_view, PackedReader> members;
    for (const auto& [name, member] : Expect(_value, &Tree::is_object, "object").get_ref<const Tree::object_t&>())
        members.emplace(name, PackedReader(&member));
    return members;
}

} // namespace Loom::Detail
