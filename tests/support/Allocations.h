#pragma once

#include <functional>

namespace Testing {

/// How many times this thread calls `new` during `work`. Always 0 under the sanitizers, which bring their own.
int CountAllocations(const std::function<void()>& work);

} // namespace Testing
