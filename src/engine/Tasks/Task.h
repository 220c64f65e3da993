#pragma once

#include "core/Ref.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace Loom {

class TaskRun;

namespace Detail {

struct TaskPromiseBase {
    struct ResumeCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) const noexcept {
            return finished.promise().Caller;
        }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { Failure = std::current_exception(); }

    /// Handed down from task to awaited task, which is how a wait finds its scheduler.
    TaskRun* Run = nullptr;
    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Failure;
};

template <class T>
struct TaskResult {
    void return_value(T value) { Value = std::move(value); }
    T Take() { return std::move(*Value); }

    std::optional<T> Value;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

} // namespace Detail

/// A coroutine on the frame loop. It does nothing until another task awaits it, which yields its result or rethrows
/// its exception, or until it is given to TaskScheduler::Start or Component::StartRoutine. Waits.h has what it can wait
/// for.
///
/// Write it as a function or method, never as a lambda that captures, and take by value whatever must outlive the call.
/// GCC 12 mishandles braced lists and owning lambdas made inside a `co_await` expression: put them in a local first.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::TaskPromiseBase, Detail::TaskResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    ~Task() {
        if (_coroutine)
            _coroutine.destroy();
    }

    bool await_ready() const { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        _coroutine.promise().Run = caller.promise().Run;
        _coroutine.promise().Caller = caller;
        return _coroutine;
    }

    T await_resume() {
        if (_coroutine.promise().Failure)
            std::rethrow_exception(_coroutine.promise().Failure);
        return _coroutine.promise().Take();
    }

private:
    friend class TaskRun;

    explicit Task(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

/// Names a started task. It is safe to use for ever; the default value names none.
class TaskHandle {
public:
    TaskHandle() = default;

    /// Whether the task has yet to finish, fail or be stopped.
    bool IsRunning() const;
    /// Ends the task where it waits, destroying its locals. One that is executing goes on to its next wait.
    void Stop() const;

private:
    friend class TaskScheduler;

    Core::Ref<TaskRun> _run;
};

} // namespace Loom
