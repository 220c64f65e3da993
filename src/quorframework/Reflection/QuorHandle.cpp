/*
 * Throws the NullError for an unbound handle, with the handle's type name and the ways to bind it.
 */
#include "quorframework/Reflection/QuorHandle.h"

#include "core/Exception.h"

namespace QuorFramework {

void QuorHandle::ThrowUnbound(Core::TypeId handle) {
    throw Core::NullError("{} is not bound: list it in the QUOR_INJECT of a system that is declared in a namespace, "
                          "or fetch it from the context",
                          handle.Name());
}

} // namespace QuorFramework
