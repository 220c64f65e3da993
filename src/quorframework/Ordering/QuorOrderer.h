#pragma once

#include "core/TypeId.h"

#include <vector>

namespace QuorFramework::QuorOrderer {

/// Puts system classes into run order: the writers of a one-frame signal before its readers, as the ordering attributes
/// say, and otherwise as listed. A class from outside the list joins it when a listed one must run after it.
///
/// A cycle is a QuorOrdererSortingException, which with `isVerboseSanitizing` names the stage that closed it; a clash
/// of priorities is a plain exception. A failure leaves `systems` as it was.
void Order(std::vector<Core::TypeId>& systems, bool isVerboseSanitizing);

} // namespace QuorFramework::QuorOrderer
