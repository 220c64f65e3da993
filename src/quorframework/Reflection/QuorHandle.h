#pragma once

#include "quorframework/Reflection/QuorType.h"

namespace QuorFramework {

/// The base of every injectable field: one pointer to an object of the context, checked on each use.
/// Each kind of handle describes itself to the injector with a static `const QuorType& FieldType()`.
class QuorHandle {
protected:
    QuorHandle() = default;
    explicit QuorHandle(void* target) : _target(target) {}

    /// The object, as the very type it was stored as; a NullError that names `Handle` when there is none.
    template <class Stored, class Handle>
    Stored& Target() const {
        if (!_target) [[unlikely]]
            ThrowUnbound(Core::TypeId::Of<Handle>());
        return *static_cast<Stored*>(_target);
    }

    void* Address() const { return _target; }

private:
    friend class QuorInjector;

    [[noreturn]] static void ThrowUnbound(Core::TypeId handle);

    void* _target = nullptr;
};

} // namespace QuorFramework
