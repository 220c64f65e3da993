#pragma once

// For what takes real time, such as a web request. Frames run meanwhile, but the engine's clock stands still, so that
// how quick the machine is changes nothing in the game.

#include "core/Exception.h"
#include "engine/Tasks/TaskScheduler.h"
#include "support/TestEngine.h"

#include <chrono>
#include <thread>

namespace Testing {

/// Runs frames until `condition` holds, and throws if it never does.
inline void SpinUntil(TestEngine& game, const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 20s;
    while (!condition()) {
        if (steady_clock::now() > deadline)
            throw Core::Exception("waited in vain");
        std::this_thread::sleep_for(100us);
        game->RunFrame();
    }
}

/// Runs frames until `task` is over.
inline void Finish(TestEngine& game, Loom::Task<> task) {
    const Loom::TaskHandle started = game->Tasks().Start(std::move(task));
    SpinUntil(game, [&] { return !started.IsRunning(); });
}

/// A task that puts the result of another into `result`.
template <class T>
Loom::Task<> StoreResult(Loom::Task<T> task, std::optional<T>& result) {
    result = co_await task;
}

template <class T>
T Finish(TestEngine& game, Loom::Task<T> task) {
    std::optional<T> result;
    Finish(game, StoreResult(std::move(task), result));
    return result.value();
}

} // namespace Testing
