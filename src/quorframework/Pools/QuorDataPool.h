#pragma once

#include "quorframework/Common/QuorEntries.h"
#include "quorframework/Pools/QuorDataPtr.h"
#include "quorframework/Pools/QuorPool.h"

#include <optional>

namespace QuorFramework {

/// Records that outlast the frame, each named by a QuorDataPtr.
template <class T>
class QuorDataPool final : public QuorPool<T> {
    static_assert(std::is_base_of_v<IQuorEntryData, T>, "a data record derives from IQuorEntryData");

public:
    using QuorPool<T>::Add;
    using QuorPool<T>::Remove;

    /// Adds a record and stores its pointer in `ptr`. Throws during an iteration, when the record would have none yet.
    T& Add(QuorDataPtr& ptr) {
        if (this->IsIterated())
            throw Core::Exception("is not supported during iteration");
        T& record = Add();
        ptr = PtrOf(this->LastPtr());
        return record;
    }

    /// The pointer of the record that a running iteration stands on. Level 0 is the outermost, -1 the innermost.
    QuorDataPtr GetPtr(int iteratorLevel = -1) const {
        return PtrOf(this->PtrUnderCursor(this->ResolveLevel(iteratorLevel)));
    }

    /// Whether `ptr` names a readable record of this pool.
    bool IsPtrValid(const std::optional<QuorDataPtr>& ptr) const {
        if (!ptr || ptr->DataType != Core::TypeId::Of<T>() || ptr->EntryPtr >= Core::Count(_slots))
            return false;
        const Slot& slot = Core::At(_slots, ptr->EntryPtr);
        return slot.IsAlive && slot.Gen == ptr->Gen;
    }

    /// The record that `ptr` names; throws when there is none.
    T& Get(const std::optional<QuorDataPtr>& ptr) {
        if (!IsPtrValid(ptr))
            throw Core::Exception(ptr ? "ptr is invalid" : "ptr is null");
        return this->Entry(ptr->EntryPtr);
    }

    /// Removes the record, now or when the outermost iteration ends. An invalid pointer is ignored.
    void Remove(const QuorDataPtr& ptr) {
        if (IsPtrValid(ptr))
            this->RemoveSafe(ptr.EntryPtr);
    }

    void Clear() override {
        QuorPool<T>::Clear();
        for (Slot& slot : _slots)
            slot.IsAlive = false;
    }

private:
    /// The generation belongs to the entry's own slot and only grows, so no pointer is ever handed out twice.
    struct Slot {
        int Gen = 0;
        bool IsAlive = false;
    };

    QuorDataPtr PtrOf(int entryPtr) const { return {Core::TypeId::Of<T>(), Core::At(_slots, entryPtr).Gen, entryPtr}; }

    void OnAliveEntryAdded(int entryPtr) override {
        QuorArrayHelper::ResizeOnDemand(_slots, entryPtr);
        _slots[entryPtr] = {_slots[entryPtr].Gen + 1, true};
    }

    void OnAliveEntryRemoved(int entryPtr) override { _slots[entryPtr].IsAlive = false; }

    std::vector<Slot> _slots;
};

} // namespace QuorFramework
