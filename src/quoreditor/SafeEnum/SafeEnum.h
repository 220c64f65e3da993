#pragma once

#include "core/Ref.h"
#include "core/Reflection.h"

#include <functional>
#include <string>

namespace Loom {
class DataNode;
class Engine;
} // namespace Loom

namespace QuorEditor {

/// The part of a SafeEnum that doesn't depend on its enum: the stored name, and where to complain about it.
class SafeEnumText {
public:
    const std::string& BackingStr() const { return _str; }
    const std::string& ToString() const { return _str; }

    /// In data it is any text.
    void ReadFrom(const Loom::DataNode& node);

protected:
    void WarnUnparsed() const;

    std::string _str;
    mutable bool _isParsed = false;

private:
    /// The engine that loaded the text.
    Core::Ref<Loom::Engine> _engine;
};

/// An enum value stored by name. A name that the enum has lost reads as zero, with a warning, and is kept as written.
template <Core::NamedEnum T>
class SafeEnum : public SafeEnumText {
public:
    SafeEnum() = default;
    explicit SafeEnum(T val) { SetVal(val); }

    bool IsValid() const { return _isParsed ? _isValid : TryParse(); }

    /// Parses the stored name anew, and tells whether it is exactly the name of a value.
    bool TryParse() const {
        const auto parsed = Core::ParseEnum<T>(_str);
        _isParsed = true;
        _isValid = parsed.has_value();
        _parsedValue = parsed.value_or(T{});
        return _isValid;
    }

    T Val() const {
        if (IsValid())
            return _parsedValue;
        WarnUnparsed();
        return T{};
    }

    void SetVal(T val) {
        _isParsed = true;
        _isValid = true;
        _parsedValue = val;
        _str = Core::EnumName(val);
    }

    operator T() const { return Val(); }
    bool operator==(const SafeEnum& other) const { return Val() == other.Val(); }

private:
    mutable bool _isValid = false;
    mutable T _parsedValue{};
};

} // namespace QuorEditor

template <class T>
struct std::hash<QuorEditor::SafeEnum<T>> {
    std::size_t operator()(const QuorEditor::SafeEnum<T>& value) const { return std::hash<T>()(value.Val()); }
};
