#pragma once

#include "engine/Tasks/Task.h"

#include <cstdint>
#include <type_traits>

namespace Loom {

/// Base of what a task can `co_await`. The scheduler asks it once a frame, from the next frame on, whether it is over.
class TaskWait {
public:
    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Park(*waiting.promise().Run, waiting);
    }
    void await_resume() const {}

    /// `elapsed` is the game time since the wait began.
    virtual bool IsOver(double elapsed) = 0;

protected:
    ~TaskWait() = default;

private:
    void Park(TaskRun& run, std::coroutine_handle<> waiting);
};

/// Waits for the next frame, also while game time stands still.
class [[nodiscard]] NextFrame final : public TaskWait {
    bool IsOver(double) override { return true; }
};

/// Waits for seconds of game time, and at least for the next frame.
class [[nodiscard]] Delay final : public TaskWait {
public:
    explicit Delay(double seconds) : _seconds(seconds) {}

private:
    // Rounding must not cost a frame when the delay is a whole number of them.
    bool IsOver(double elapsed) override { return elapsed >= _seconds - 1e-6; }

    double _seconds;
};

/// Waits until `condition()` holds; not at all when it already does.
template <class Condition>
class [[nodiscard]] WaitUntil final : public TaskWait {
public:
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: GCC 12 destroys copies twice");

    explicit WaitUntil(Condition condition) : _condition(condition) {}

    bool await_ready() { return _condition(); }

private:
    bool IsOver(double) override { return _condition(); }

    Condition _condition;
};

/// Waits until a started task is over, however it ends.
inline Task<> WaitFor(TaskHandle task) {
    co_await WaitUntil([&] { return !task.IsRunning(); });
}

} // namespace Loom
