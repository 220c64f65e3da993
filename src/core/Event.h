#pragma once

#include "core/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Core {

/// Names one subscription of an Event. The default value names none.
enum class Subscription : std::uint64_t {};

namespace Detail {

/// One subscription of an event.
template <class... Args>
struct EventEntry {
    Subscription Id;
    std::optional<LifeToken> Owner;
    std::function<void(Args...)> Call;

    bool IsLive() const { return !Owner || Owner->IsAlive(); }
};

} // namespace Detail

/// A multicast event. Handlers run in the order they subscribed, and may subscribe and unsubscribe while it is raised:
/// a new handler waits for the next raise, a removed one is not called any more.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Subscribes for as long as `owner` exists.
    Subscription Subscribe(const Trackable& owner, Handler handler) { return Add(owner.Life(), std::move(handler)); }

    /// Subscribes until Unsubscribe: for handlers that touch nothing the event can outlive.
    Subscription Subscribe(Handler handler) { return Add(std::nullopt, std::move(handler)); }

    void Unsubscribe(Subscription subscription) {
        for (const auto& entry : _entries)
            if (entry->Id == subscription)
                entry->Owner = LifeToken();
        Sweep();
    }

    /// Ends every subscription.
    void Clear() {
        for (const auto& entry : _entries)
            entry->Owner = LifeToken();
        Sweep();
    }

    void Raise(Args... args) {
        const RaiseScope scope(*this);
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i)
            if (_entries[i]->IsLive())
                _entries[i]->Call(args...);
    }

private:
    using Entry = Detail::EventEntry<Args...>;

    struct RaiseScope {
        explicit RaiseScope(Event& event) : Raised(event) { ++Raised._raiseDepth; }
        ~RaiseScope() {
            --Raised._raiseDepth;
            Raised.Sweep();
        }
        Event& Raised;
    };

    Subscription Add(std::optional<LifeToken> owner, Handler handler) {
        // An event that is never raised would otherwise keep the handlers of every owner it has outlived.
        if (_entries.size() == _entries.capacity())
            Sweep();
        const auto id = Subscription{++_lastId};
        _entries.push_back(std::make_unique<Entry>(Entry{id, owner, std::move(handler)}));
        return id;
    }

    void Sweep() {
        if (_raiseDepth == 0)
            std::erase_if(_entries, [](const auto& entry) { return !entry->IsLive(); });
    }

    // Boxed, so that a running handler stays in place when it subscribes another.
    std::vector<std::unique_ptr<Entry>> _entries;
    std::uint64_t _lastId = 0;
    int _raiseDepth = 0;
};

} // namespace Core
