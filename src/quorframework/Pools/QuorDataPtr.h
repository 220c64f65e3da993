#pragma once

#include "core/TypeId.h"

namespace QuorFramework {

/// Names one record of a data pool for as long as that record lives. The default pointer is valid in no pool.
struct QuorDataPtr {
    Core::TypeId DataType;
    int Gen = 0;
    int EntryPtr = 0;

    bool operator==(const QuorDataPtr&) const = default;
};

} // namespace QuorFramework

template <>
struct std::hash<QuorFramework::QuorDataPtr> {
    std::size_t operator()(const QuorFramework::QuorDataPtr& ptr) const {
        return (ptr.DataType.Hash() * 31 + ptr.Gen) * 31 + ptr.EntryPtr;
    }
};
