#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

namespace QuorFramework {

/// A hash map that is walked in the order of insertion. Nothing is removed, and an insertion moves no value.
template <class Key, class Value>
class QuorOrderedMap {
public:
    /// The value of `key`, added in its default state when the key is new.
    Value& operator[](const Key& key) {
        const auto [position, isNew] = _keyToIndex.try_emplace(key, _items.size());
        if (isNew)
            _items.emplace_back(key, Value());
        return _items[position->second].second;
    }

    /// The value of `key`, or null.
    const Value* Find(const Key& key) const {
        const auto position = _keyToIndex.find(key);
        return position == _keyToIndex.end() ? nullptr : &_items[position->second].second;
    }

    /// The value that was inserted `index`-th. Unlike an iterator, an index outlasts insertions.
    const Value& ValueAt(std::size_t index) const { return _items.at(index).second; }

    std::size_t size() const { return _items.size(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::deque<std::pair<Key, Value>> _items;
    std::unordered_map<Key, std::size_t> _keyToIndex;
};

} // namespace QuorFramework
