#pragma once

#include "core/Event.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace Core {

/// A multicast event that any thread may subscribe to, unsubscribe from and raise: each change puts a new list of
/// handlers in place of the old in one step. A raise calls the handlers of the list as it stood when the raise began,
/// in the order they subscribed: one added or removed meanwhile takes effect from the next raise. Unlike Event, which
/// drops a removed handler at once, a handler unsubscribed during a raise still gets the item being raised.
///
/// A handler whose owner is gone is not called. Owners are asked on the threads that raise and subscribe, so an event
/// used off the main thread takes only handlers without one.
template <class... Args>
class ConcurrentEvent {
public:
    using Handler = std::function<void(Args...)>;

    /// Subscribes for as long as `owner` exists.
    Subscription Subscribe(const Trackable& owner, Handler handler) { return Add(owner.Life(), std::move(handler)); }

    /// Subscribes until Unsubscribe: for handlers that touch nothing the event can outlive.
    Subscription Subscribe(Handler handler) { return Add(std::nullopt, std::move(handler)); }

    /// Takes effect from the next raise. It does not wait for a raise already under way on another thread, which may
    /// still call the handler: whatever the handler touches must outlive any raise that may still reach it.
    void Unsubscribe(Subscription subscription) {
        Change([subscription](List& entries) {
            std::erase_if(entries, [subscription](const auto& entry) { return entry->Id == subscription; });
        });
    }

    /// Ends every subscription.
    void Clear() {
        Change([](List& entries) { entries.clear(); });
    }

    void Raise(Args... args) const {
        // Held for the whole raise, which keeps its list whatever changes meanwhile.
        const std::shared_ptr<const List> entries = Entries();
        for (const auto& entry : *entries)
            if (entry->IsLive())
                entry->Call(args...);
    }

private:
    using Entry = Detail::EventEntry<Args...>;
    using List = std::vector<std::shared_ptr<const Entry>>;

    Subscription Add(std::optional<LifeToken> owner, Handler handler) {
        const auto id = Subscription{++_lastId};
        auto entry = std::make_shared<const Entry>(Entry{id, owner, std::move(handler)});
        Change([&entry](List& entries) {
            // An event that is never raised would otherwise keep the handlers of every owner it has outlived.
            std::erase_if(entries, [](const auto& other) { return !other->IsLive(); });
            entries.push_back(entry);
        });
        return id;
    }

    std::shared_ptr<const List> Entries() const {
        const std::scoped_lock lock(_mutex);
        return _entries;
    }

    /// Puts a changed copy of the list in place.
    template <class Edit>
    void Change(Edit edit) {
        std::shared_ptr<const List> before;
        const std::scoped_lock lock(_mutex);
        auto after = std::make_shared<List>(*_entries);
        edit(*after);
        // The old list goes after the lock, as a handler that it frees may itself subscribe.
        before = std::exchange(_entries, std::move(after));
    }

    mutable std::mutex _mutex;
    std::shared_ptr<const List> _entries = std::make_shared<const List>();
    std::atomic<std::uint64_t> _lastId = 0;
};

} // namespace Core
