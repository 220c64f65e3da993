#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Core {

/// Tells whether a Trackable still exists. It stays safe to ask for ever, even after its engine is gone.
class LifeToken {
public:
    /// A token that was never alive.
    LifeToken() = default;

    bool IsAlive() const { return *_slot == _generation; }
    bool operator==(const LifeToken&) const = default;

private:
    friend class Trackable;

    static constexpr std::uint64_t NoSlot = 1;

    const std::uint64_t* _slot = &NoSlot;
    std::uint64_t _generation = 0;
};

/// Base of objects that others refer to without owning them, and that own subscriptions, tweens and tasks.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    LifeToken Life() const { return _life; }

protected:
    ~Trackable();

private:
    LifeToken _life;
};

[[noreturn]] void ThrowDeadRef(bool wasEverSet);

/// A generation-checked reference: it knows whether its object still exists, and throws when a dead one is used.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : _object(&object), _life(object.Life()) {}
    Ref(T* object) : _object(object), _life(object ? object->Life() : LifeToken()) {}

    /// Refers to something that lives exactly as long as `life`, such as an interface of a component.
    Ref(T& object, LifeToken life) : _object(&object), _life(life) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : _object(other.Get()), _life(other.Life()) {}

    /// Whether the reference is set and its object exists.
    explicit operator bool() const { return _life.IsAlive(); }
    /// The object, or null when there is none any more.
    T* Get() const { return _life.IsAlive() ? _object : nullptr; }
    LifeToken Life() const { return _life; }

    T* operator->() const {
        if (!_life.IsAlive()) [[unlikely]]
            ThrowDeadRef(_object != nullptr);
        return _object;
    }
    T& operator*() const { return *operator->(); }

    /// Equal when both were made for the same object, whether or not it still exists.
    bool operator==(const Ref& other) const { return _life == other._life; }

private:
    T* _object = nullptr;
    LifeToken _life;
};

} // namespace Core
