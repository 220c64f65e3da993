#pragma once

#include "engine/Tasks/Task.h"

#include <functional>
#include <memory>

namespace PelluxModules {

/// Receives the fraction of a wait that has passed; may be empty.
using ProgressCallback = std::function<void(float)>;

/// Turns a wait of known greatest length into a stream of fractions for a loading display.
class ProgressFiller {
public:
    /// Reports 0, then every 0.1 s the share of `timeout` that has passed, and 1 at the end. The task needs no owner:
    /// it makes its last reports even when the filler is gone, so the callback must be safe to call that late.
    Loom::Task<> StartFillCbProgressAsync(ProgressCallback cbProgress, float timeout);

    /// Ends the fill after the step under way.
    void Stop() { *_isFilling = false; }
    void Continue() { *_isFilling = true; }

private:
    std::shared_ptr<bool> _isFilling = std::make_shared<bool>(false);
};

} // namespace PelluxModules
