#pragma once

#include "core/Exception.h"
#include "core/Reflection.h"
#include "engine/Assets/DataNode.h"

#include <map>
#include <vector>

namespace QuorEditor {

/// A map with enum keys that is authored as two arrays. A key that is authored twice keeps its last value.
template <Core::NamedEnum TKey, class TValue>
class EnumDict : public std::map<TKey, TValue> {
public:
    /// Rebuilds the map from the arrays. Fewer values than keys is an IndexError.
    void AfterRead(const Loom::DataNode& node) {
        if (_values.size() < _keys.size())
            throw Core::IndexError("{}: {} keys but {} values", node.Where(), _keys.size(), _values.size());
        this->clear();
        for (std::size_t i = 0; i < _keys.size(); ++i)
            this->insert_or_assign(_keys[i], _values[i]);
    }

private:
    std::vector<TKey> _keys;
    std::vector<TValue> _values;

    CORE_FIELDS(EnumDict, _keys, _values)
};

} // namespace QuorEditor
