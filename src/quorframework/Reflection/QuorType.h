#pragma once

#include "core/TypeId.h"

namespace QuorFramework {

/// What the framework knows of a type at run time. Its kinds add how to make the object that the type stands for.
struct QuorType {
    Core::TypeId Id;
    const QuorType* Base = nullptr;
    /// For an instance of a template, the template and its first argument; else no type and null.
    Core::TypeId GenericDefinition;
    const QuorType* GenericArgument = nullptr;
};

/// Stands for a template itself: `TypeId::Of<QuorGeneric<IQuorSignalRead>>()`.
template <template <class> class>
struct QuorGeneric {};

/// The description of a type that is known by its identity alone.
template <class T>
inline constexpr QuorType QuorPlainType{Core::TypeId::Of<T>()};

/// The description of `Generic<T>`, given the description of `T`.
template <template <class> class Generic, class T, const auto& Argument>
inline constexpr QuorType QuorGenericType{Core::TypeId::Of<Generic<T>>(), nullptr,
                                          Core::TypeId::Of<QuorGeneric<Generic>>(), &Argument};

} // namespace QuorFramework
