#pragma once

#include "core/Exception.h"
#include "core/Reflection.h"

#include <utility>

namespace QuorEditor {

/// An authored value with a switch, so that it can be turned off without being lost.
template <class T>
class NullableField {
public:
    bool HasValue() const { return _hasValue; }

    /// Throws when the value is switched off.
    const T& Value() const {
        if (!_hasValue)
            throw Core::NullError("_hasValue is false");
        return _value;
    }

    /// Leaves the switch as it was authored.
    void SetValue(T value) { _value = std::move(value); }

private:
    bool _hasValue = false;
    T _value{};

    CORE_FIELDS(NullableField, _hasValue, _value)
};

} // namespace QuorEditor
