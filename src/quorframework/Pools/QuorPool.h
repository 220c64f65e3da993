#pragma once

#include "quorframework/Common/QuorArrayHelper.h"
#include "quorframework/Common/QuorSet.h"
#include "quorframework/Pools/QuorPoolBase.h"

#include <algorithm>
#include <iterator>

namespace QuorFramework {

/// A pool of plain records. A reference to a record is good until the next add to the same pool.
template <class T>
class QuorPool : public QuorPoolBase {
public:
    /// One running iteration, over the entries that were alive when it began. It ends with its scope.
    class Enumerator {
    public:
        explicit Enumerator(QuorPool& owner)
            : _owner(owner), _aliveCount(owner.Count()), _level(owner.BeginIteration()) {}
        Enumerator(const Enumerator&) = delete;
        ~Enumerator() { _owner.EndIteration(); }

        T& operator*() const { return _owner._entries.Get(_owner.PtrUnderCursor(_level)); }
        void operator++() { ++_owner.Cursor(_level); }
        bool operator==(std::default_sentinel_t) const { return _owner.Cursor(_level) >= _aliveCount; }

    private:
        QuorPool& _owner;
        int _aliveCount;
        int _level;
    };

    /// A new record in its default state, last in the order. During an iteration it waits for the outermost to end.
    T& Add() {
        const int entryPtr = AllocateEntry();
        AddSafe(entryPtr);
        return _entries.Get(entryPtr);
    }

    /// The first record; throws when there is none.
    T& GetAny() { return _entries.Get(FirstPtr()); }

    /// Reorders the records by `comp(a, b)`, which is negative when `a` goes first. Throws during an iteration.
    template <class Comparison>
    void Sort(Comparison comp) {
        std::vector<int> ptrs = BeginSort();
        // Copies: a comparison that adds to this pool may move the records it was handed.
        QuorArrayHelper::MergeSort(ptrs, [&](int a, int b) {
            const T first = _entries.Get(a);
            const T second = _entries.Get(b);
            return comp(first, second) < 0;
        });
        EndSort(ptrs);
    }

    void Clear() override {
        _entries.Clear();
        QuorPoolBase::Clear();
    }

    Enumerator begin() { return Enumerator(*this); }
    std::default_sentinel_t end() const { return {}; }

protected:
    /// Takes a slot and resets its record, without making it alive.
    int AllocateEntry() {
        const int entryPtr = _entries.Add();
        _entries.Get(entryPtr) = T();
        return entryPtr;
    }

    T& Entry(int entryPtr) { return _entries.Get(entryPtr); }

private:
    void ReleaseEntry(int entryPtr) final { _entries.Remove(entryPtr); }

    QuorSet<T> _entries{2};
};

} // namespace QuorFramework
