#pragma once

#include "quorframework/Common/QuorArrayHelper.h"

namespace QuorFramework {

/// What the pools context asks of every pool.
class IQuorPoolInternal {
public:
    IQuorPoolInternal() = default;
    IQuorPoolInternal(const IQuorPoolInternal&) = delete;
    IQuorPoolInternal& operator=(const IQuorPoolInternal&) = delete;
    virtual ~IQuorPoolInternal() = default;

    /// The frame boundary.
    virtual void OnNextFrame() = 0;
    /// Drops every record.
    virtual void Clear() = 0;
};

/// The part of an entry pool that does not depend on the entry type: which entries are alive, and in what order.
/// While the pool is iterated, adds and removes wait in a queue that the end of the outermost iteration applies.
class QuorPoolBase : public IQuorPoolInternal {
public:
    ~QuorPoolBase() override;

    int Count() const { return _aliveEntriesCount; }
    bool IsEmpty() const { return _aliveEntriesCount == 0; }

    /// Queues the removal of the entry that a running iteration stands on. Level 0 is the outermost, -1 the innermost.
    void Remove(int iteratorLevel = -1);
    /// Clears the pool; throws while it is iterated.
    void RemoveAll();

    void OnNextFrame() override {}
    void Clear() override;

protected:
    QuorPoolBase();

    /// Makes an allocated entry alive, now or at its turn in the queue.
    void AddSafe(int entryPtr);
    /// Removes an entry, now or at its turn in the queue. The last alive entry takes its place.
    void RemoveSafe(int entryPtr);
    /// Releases the alive entries and makes `entryPtrs` the alive ones, without the hooks.
    void ReplaceAlive(const std::vector<int>& entryPtrs);

    virtual void ReleaseEntry(int entryPtr) = 0;
    virtual void OnAliveEntryAdded(int /*entryPtr*/) {}
    virtual void OnAliveEntryRemoved(int /*entryPtr*/) {}

    int FirstPtr() const;
    int LastPtr() const { return Core::At(_aliveEntriesPtrs, _aliveEntriesCount - 1); }
    /// A copy of the alive list for sorting; throws while the pool is iterated.
    std::vector<int> BeginSort() const;
    void EndSort(const std::vector<int>& sortedPtrs);

    bool IsIterated() const { return _goingIteratorsCount > 0; }
    /// Starts an iteration on the first entry and returns its level.
    int BeginIteration() {
        QuorArrayHelper::ResizeOnDemand(_iteratorCursorByLevel, _goingIteratorsCount);
        _iteratorCursorByLevel[_goingIteratorsCount] = 0;
        return _goingIteratorsCount++;
    }
    void EndIteration() {
        if (--_goingIteratorsCount == 0 && !_delayedOps.empty())
            ApplyDelayedOps();
    }
    int& Cursor(int level) { return _iteratorCursorByLevel[level]; }
    int PtrUnderCursor(int level) const { return Core::At(_aliveEntriesPtrs, Core::At(_iteratorCursorByLevel, level)); }
    /// The level that a caller means by `iteratorLevel`; throws when that is deeper than the running iterations.
    int ResolveLevel(int iteratorLevel) const;

private:
    struct DelayedOp {
        bool IsAdd;
        int EntryPtr;
    };

    void AddUnsafe(int entryPtr);
    void RemoveUnsafe(int entryPtr);
    void AddDelayedOp(bool isAdd, int entryPtr) { _delayedOps.push_back({isAdd, entryPtr}); }
    void ApplyDelayedOps();
    [[noreturn]] void ThrowBadLevel(int iteratorLevel) const;

    std::vector<int> _aliveEntriesPtrs;
    int _aliveEntriesCount = 0;
    int _goingIteratorsCount = 0;
    std::vector<int> _iteratorCursorByLevel;
    std::vector<DelayedOp> _delayedOps;
};

} // namespace QuorFramework
