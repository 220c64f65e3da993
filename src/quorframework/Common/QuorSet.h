#pragma once

#include "quorframework/Common/QuorArrayHelper.h"

namespace QuorFramework {

/// A slot store: records in one array, named by integer pointers. Released slots are reused, the latest first.
/// The store never writes a record, so a slot taken again holds what its last user left there.
template <class T>
class QuorSet {
public:
    explicit QuorSet(int baseCapacity, int ptrsOffset = 0)
        : _ptrsOffset(ptrsOffset), _entries(baseCapacity), _releasedPtrs(baseCapacity) {}

    /// Takes a slot and returns its pointer. Growth moves the records, which ends every reference from Get.
    int Add() {
        if (_releasedCount > 0)
            return _releasedPtrs[--_releasedCount];
        if (_entriesCount == Capacity()) [[unlikely]]
            Grow();
        return _entriesCount++ + _ptrsOffset;
    }

    /// The record in a slot, in use or not; an IndexError outside the capacity.
    T& Get(int ptr) { return Core::At(_entries, std::ptrdiff_t{ptr} - _ptrsOffset); }

    /// The record in slot `index`, counted without the offset. Unchecked: for owners that keep the pointers themselves.
    T& operator[](int index) { return _entries[index]; }

    /// Releases a slot that is in use.
    void Remove(int ptr) {
        Core::At(_releasedPtrs, _releasedCount) = ptr;
        ++_releasedCount;
    }

    /// Releases every slot; pointers are handed out from the first one again.
    void Clear() { _entriesCount = _releasedCount = 0; }

    int Capacity() const { return Core::Count(_releasedPtrs); }

private:
    [[gnu::cold, gnu::noinline]] void Grow() {
        const int capacity = QuorArrayHelper::Doubled(_entriesCount);
        _entries.resize(capacity);
        _releasedPtrs.resize(capacity);
    }

    int _ptrsOffset;
    int _entriesCount = 0;
    int _releasedCount = 0;
    std::vector<T> _entries;
    std::vector<int> _releasedPtrs;
};

} // namespace QuorFramework
