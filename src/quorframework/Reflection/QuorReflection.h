#pragma once

#include "quorframework/Reflection/QuorClass.h"

/// Questions about the classes that QUOR_INJECT and QUOR_SERVICE declare.
namespace QuorFramework::QuorReflection {

enum class EKind { Service, SignalRead, SignalWrite, NfSignalRead, NfSignalWrite, DataGet, DataFull };

/// A field that holds a service, with the service's class, or a pool, with the pool's entry type.
struct SystemField {
    EKind Kind;
    Core::TypeId Type;

    bool operator==(const SystemField&) const = default;
};

/// The class and then its bases, up to the first that has no namespace or one that begins with "System".
std::vector<const QuorClass*> WalkClass(Core::TypeId type);

/// The service, signal and data fields along the class walk, each class's in their listed order.
std::vector<SystemField> EnumerateSystemFields(Core::TypeId system);

/// For each class of the walk, its own attributes and then those it inherits. A priority attribute hides the
/// inherited ones of its kind.
std::vector<QuorAttribute> EnumerateAttributes(Core::TypeId type);

/// The declared classes outside the engine, the system and the framework. A class's outermost namespace is its module.
std::vector<const QuorClass*> EnumerateGameTypes();

/// A new object of the first game type whose direct base class is `base`; null when there is no such type.
std::unique_ptr<QuorObject> InstantiateGameTypeWithBaseType(Core::TypeId base);

template <class T>
std::unique_ptr<T> InstantiateGameTypeWithBaseType() {
    return std::unique_ptr<T>(dynamic_cast<T*>(InstantiateGameTypeWithBaseType(QuorClasses::Of<T>().Id).release()));
}

} // namespace QuorFramework::QuorReflection
