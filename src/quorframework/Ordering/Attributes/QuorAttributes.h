#pragma once

#include "core/TypeId.h"

#include <variant>

namespace QuorFramework {

/// The system runs before `NextSystem`.
struct QuorBeforeAttribute {
    Core::TypeId NextSystem;
};

/// The system runs after `PrevSystem`.
struct QuorAfterAttribute {
    Core::TypeId PrevSystem;
};

/// The system, and all it depends on, runs before the ordinary systems; a higher priority runs earlier.
struct QuorBeforeAllAttribute {
    explicit QuorBeforeAllAttribute(int priority);

    int Priority;
};

/// The system, and all that depends on it, runs after the ordinary systems; a higher priority runs later.
struct QuorAfterAllAttribute {
    explicit QuorAfterAllAttribute(int priority);

    int Priority;
};

using QuorAttribute =
    std::variant<QuorBeforeAttribute, QuorAfterAttribute, QuorBeforeAllAttribute, QuorAfterAllAttribute>;

// The short forms for QUOR_ORDER.

template <class NextSystem>
QuorBeforeAttribute QuorBefore() {
    return {Core::TypeId::Of<NextSystem>()};
}

template <class PrevSystem>
QuorAfterAttribute QuorAfter() {
    return {Core::TypeId::Of<PrevSystem>()};
}

using QuorBeforeAll = QuorBeforeAllAttribute;
using QuorAfterAll = QuorAfterAllAttribute;

} // namespace QuorFramework
