/*
 * Raises the CastError of a failed `As`, naming both the object's own type and the wanted one.
 */
#include "quorframework/Common/QuorInitData.h"

#include "core/Exception.h"

namespace QuorFramework {

void QuorInitData::ThrowNotA(Core::TypeId wanted) const {
    throw Core::CastError("init data {} is not a {}", Core::TypeId::OfObject(*this).Name(), wanted.Name());
}

} // namespace QuorFramework
