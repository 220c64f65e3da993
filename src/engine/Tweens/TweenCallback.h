/*
 * Keeps a callable of any type behind one fixed-size, move-only object. The constructor puts the
 * callable in _storage, or a pointer to it if it is too large, and Store picks the table of
 * functions that know its type. Calls, moves and destruction then go through _operations, which is
 * null exactly when nothing is held.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace Loom {

/// Holds a callable without arguments, and allocates nothing for one that captures no more than a few references.
class TweenCallback {
public:
    TweenCallback() = default;

    // Shuts out TweenCallback itself, so that moving one never wraps it in another.
    template <class Callable>
    requires(!std::same_as<Callable, TweenCallback> && std::invocable<Callable&>) TweenCallback(Callable callable) {
        // A callable of 72 bytes exceeds the 64 and goes to the heap; the lambda that owns it is
        // small enough to be stored in place.
        if constexpr (sizeof(Callable) <= Capacity && alignof(Callable) <= alignof(std::max_align_t))
            Store(std::move(callable));
        else
            Store([boxed = std::make_unique<Callable>(std::move(callable))] { (*boxed)(); });
    }

    TweenCallback(TweenCallback&& other) noexcept { Take(other); }
    TweenCallback& operator=(TweenCallback&& other) noexcept {
        if (this != &other) {
            Clear();
            Take(other);
        }
        return *this;
    }
    ~TweenCallback() { Clear(); }

    explicit operator bool() const { return _operations != nullptr; }
    /// It must hold a callable.
    void operator()() { _operations->Call(_storage); }

private:
    static constexpr std::size_t Capacity = 64;

    struct Operations {
        void (*Call)(void* stored);
        void (*Move)(void* from, void* to);
        void (*Destroy)(void* stored);
    };

    template <class Stored>
    void Store(Stored callable) {
        // Static, one for each stored type, so the pointer to it stays good however often the
        // callback moves.
        static constexpr Operations operations{
            [](void* stored) { (*static_cast<Stored*>(stored))(); },
            [](void* from, void* to) { ::new (to) Stored(std::move(*static_cast<Stored*>(from))); },
            [](void* stored) { static_cast<Stored*>(stored)->~Stored(); }};
        operations.Move(&callable, _storage);
        _operations = &operations;
    }

    // This callback must be empty, as its storage is overwritten without a destructor call. The
    // other ends up empty, which TweenNode::Call relies on to see whether a new callback was set
    // meanwhile.
    void Take(TweenCallback& other) {
        _operations = other._operations;
        if (_operations)
            _operations->Move(other._storage, _storage);
        // A moved-from callable is still an object and has to be destroyed.
        other.Clear();
    }

    void Clear() {
        if (const Operations* operations = std::exchange(_operations, nullptr))
            operations->Destroy(_storage);
    }

    alignas(std::max_align_t) std::byte _storage[Capacity];
    const Operations* _operations = nullptr;
};

} // namespace Loom
