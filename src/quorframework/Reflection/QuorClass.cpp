/*
 * Holds the registry of class descriptions that declarations fill during static initialization and
 * lookups read by type or by handle.
 */
#include "quorframework/Reflection/QuorClass.h"

#include "core/Exception.h"
#include "quorframework/Common/QuorOrderedMap.h"

namespace QuorFramework {

namespace {

QuorOrderedMap<Core::TypeId, QuorClass>& Table() {
    // Built on first call, so a registration from any translation unit finds it ready whatever the
    // initialization order.
    static QuorOrderedMap<Core::TypeId, QuorClass> table;
    return table;
}

} // namespace

const QuorClass& QuorClasses::Register(const QuorClass& description) {
    return Table()[description.Id] = description;
}

const QuorClass* QuorClasses::Find(Core::TypeId type) {
    return Table().Find(type);
}

const QuorClass& QuorClasses::OfHandle(Core::TypeId handle) {
    // The table is keyed by class, so finding a handle takes a linear scan.
    for (const auto& [type, description] : Table()) {
        if (description.Handle == handle)
            return description;
    }
    throw Core::KeyError("{} names a class that has no QUOR_SERVICE or whose header is never included", handle.Name());
}

std::vector<const QuorClass*> QuorClasses::All() {
    std::vector<const QuorClass*> classes;
    for (const auto& [type, description] : Table())
        classes.push_back(&description);
    return classes;
}

} // namespace QuorFramework
