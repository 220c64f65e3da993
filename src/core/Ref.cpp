#include "core/Ref.h"

#include "core/Exception.h"

#include <deque>
#include <mutex>
#include <vector>

namespace Core {
namespace {

/// One generation counter for each living Trackable. Counters are reused but never freed, so a token cannot dangle.
class GenerationSlots {
public:
    static GenerationSlots& Instance() {
        // Never destroyed: tokens in static objects may be asked during exit.
        static GenerationSlots& slots = *new GenerationSlots;
        return slots;
    }

    const std::uint64_t* Acquire() {
        const std::scoped_lock lock(_mutex);
        if (_free.empty())
            return &_slots.emplace_back(1);
        const std::uint64_t* slot = _free.back();
        _free.pop_back();
        return slot;
    }

    void Release(const std::uint64_t* slot) {
        const std::scoped_lock lock(_mutex);
        ++*const_cast<std::uint64_t*>(slot);
        _free.push_back(slot);
    }

private:
    std::mutex _mutex;
    std::deque<std::uint64_t> _slots;
    std::vector<const std::uint64_t*> _free;
};

} // namespace

Trackable::Trackable() {
    _life._slot = GenerationSlots::Instance().Acquire();
    _life._generation = *_life._slot;
}

Trackable::~Trackable() {
    GenerationSlots::Instance().Release(_life._slot);
}

void ThrowDeadRef(bool wasEverSet) {
    throw NullError(wasEverSet ? "the referenced object has been destroyed" : "the reference is not set");
}

} // namespace Core
