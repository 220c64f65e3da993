/*
 * Keeps the list of alive entry indices, whose first `_aliveEntriesCount` elements are current and
 * whose tail is leftover storage. Adds and removes change that list at once when nothing iterates;
 * otherwise they queue until the outermost iteration ends, so cursors never see entries shift.
 * Derived pools store the records and learn of changes through the hooks.
 */
#include "quorframework/Pools/QuorPoolBase.h"

#include <algorithm>

namespace QuorFramework {

QuorPoolBase::QuorPoolBase() : _aliveEntriesPtrs(1), _iteratorCursorByLevel(1) {}

QuorPoolBase::~QuorPoolBase() = default;

void QuorPoolBase::Remove(int iteratorLevel) {
    // ResolveLevel checks only the upper bound, so lower values are rejected here.
    if (iteratorLevel < -1)
        ThrowBadLevel(iteratorLevel);
    RemoveSafe(PtrUnderCursor(ResolveLevel(iteratorLevel)));
}

void QuorPoolBase::RemoveAll() {
    if (IsIterated())
        throw Core::Exception("RemoveAll must not be used during iteration");
    Clear();
}

void QuorPoolBase::Clear() {
    _aliveEntriesCount = 0;
    _delayedOps.clear();
}

void QuorPoolBase::AddSafe(int entryPtr) {
    if (IsIterated())
        AddDelayedOp(true, entryPtr);
    else
        AddUnsafe(entryPtr);
}

void QuorPoolBase::RemoveSafe(int entryPtr) {
    if (IsIterated())
        AddDelayedOp(false, entryPtr);
    else
        RemoveUnsafe(entryPtr);
}

// Release comes first, while the old indices are still in the list.
void QuorPoolBase::ReplaceAlive(const std::vector<int>& entryPtrs) {
    for (int i = 0; i < _aliveEntriesCount; ++i)
        ReleaseEntry(_aliveEntriesPtrs[i]);
    _aliveEntriesCount = Core::Count(entryPtrs);
    QuorArrayHelper::ResizeOnDemand(_aliveEntriesPtrs, _aliveEntriesCount);
    std::ranges::copy(entryPtrs, _aliveEntriesPtrs.begin());
}

int QuorPoolBase::FirstPtr() const {
    if (IsEmpty())
        throw Core::Exception("Signal is empty!");
    return _aliveEntriesPtrs.front();
}

std::vector<int> QuorPoolBase::BeginSort() const {
    if (IsIterated())
        throw Core::Exception("Sorting during foreach loop is not allowed");
    // Only the alive part is copied; stale indices past the count must not be sorted back in.
    return {_aliveEntriesPtrs.begin(), _aliveEntriesPtrs.begin() + _aliveEntriesCount};
}

void QuorPoolBase::EndSort(const std::vector<int>& sortedPtrs) {
    std::ranges::copy(sortedPtrs, _aliveEntriesPtrs.begin());
}

int QuorPoolBase::ResolveLevel(int iteratorLevel) const {
    if (iteratorLevel >= _goingIteratorsCount)
        ThrowBadLevel(iteratorLevel);
    // With two iterations running, -1 resolves to 1, and 2 throws.
    return iteratorLevel == -1 ? _goingIteratorsCount - 1 : iteratorLevel;
}

void QuorPoolBase::AddUnsafe(int entryPtr) {
    QuorArrayHelper::ResizeOnDemand(_aliveEntriesPtrs, _aliveEntriesCount);
    _aliveEntriesPtrs[_aliveEntriesCount++] = entryPtr;
    OnAliveEntryAdded(entryPtr);
}

void QuorPoolBase::RemoveUnsafe(int entryPtr) {
    const auto aliveEnd = _aliveEntriesPtrs.begin() + _aliveEntriesCount;
    const auto position = std::find(_aliveEntriesPtrs.begin(), aliveEnd, entryPtr);
    // A removal queued twice finds nothing the second time, so the entry is released once.
    if (position == aliveEnd)
        return;
    *position = _aliveEntriesPtrs[--_aliveEntriesCount];
    // The last index fills the gap: removing 4 from {4, 7, 9} leaves {9, 7}.
    ReleaseEntry(entryPtr);
    OnAliveEntryRemoved(entryPtr);
}

void QuorPoolBase::ApplyDelayedOps() {
    // Queue order matters: an entry added and then removed in one iteration must become alive
    // before its removal can find it.
    for (const DelayedOp& op : _delayedOps) {
        if (op.IsAdd)
            AddUnsafe(op.EntryPtr);
        else
            RemoveUnsafe(op.EntryPtr);
    }
    _delayedOps.clear();
}

void QuorPoolBase::ThrowBadLevel(int iteratorLevel) const {
    throw Core::Exception("current max level is {}, but {} passed", _goingIteratorsCount - 1, iteratorLevel);
}

} // namespace QuorFramework
