/*
 * Drives started coroutines from one wait to the next. Launch wraps a task in a TaskRun and
 * advances it at once; from then on Update advances it until it finishes, fails, is stopped or
 * loses its owner. A wait reports back through Park, which records the coroutine to resume and
 * when the wait began. Stopping destroys the coroutine, but the TaskRun itself stays in the list
 * until the end of an Update.
 */
#include "engine/Tasks/TaskScheduler.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace Loom {

/// A started task, and the wait at which it stands, however deep among the tasks it awaits.
class TaskRun : public Core::Trackable {
public:
    // Members are initialised in the order of their declaration, so _waiting copies the handle
    // before the move into _task empties it.
    TaskRun(const Time& time, Log& log, std::optional<Core::LifeToken> owner, Task<> task)
        : _time(time), _log(log), _owner(owner), _waiting(task._coroutine), _task(std::move(task)) {
        _task->_coroutine.promise().Run = this;
    }

    bool IsRunning() const { return !_isStopped && (!_owner || _owner->IsAlive()); }

    // A coroutine must not be destroyed while it executes, so in that case only the flag is set,
    // and Advance calls again once control is back.
    void Stop() {
        _isStopped = true;
        if (!_isExecuting) {
            // Moved out first: the destructors of the task's locals may stop it again.
            const std::optional<Task<>> doomed = std::move(_task);
            _task.reset();
        }
    }

    bool IsOver() const { return !_task; }

    // The handle is that of the innermost task, so resuming goes straight there; each finished
    // task then hands control to its caller.
    void Park(TaskWait& wait, std::coroutine_handle<> waiting) {
        _wait = &wait;
        _waiting = waiting;
        _waitFrame = _time.Frame();
        _waitStart = _time.Now();
    }

    /// Goes on to the next wait, unless the present one still holds.
    void Advance() {
        // A wait begun in this frame is not asked yet. A task started during frame 7's Update has
        // already run to its first wait when the loop reaches it, and goes on in frame 8 at the
        // earliest.
        if (IsRunning() && (!_wait || _waitFrame != _time.Frame())) {
            _isExecuting = true;
            try {
                // IsRunning is asked again because the wait's condition is game code, which may
                // itself stop the task or destroy its owner.
                if ((!_wait || _wait->IsOver(_time.Now() - _waitStart)) && IsRunning())
                    Resume();
            } catch (...) {
                _isStopped = true;
                _log.Unhandled(std::current_exception());
            }
            _isExecuting = false;
        }
        if (!IsRunning())
            Stop();
    }

private:
    void Resume() {
        _waiting.resume();
        // This looks at the outermost task, as an inner one may finish without ending the run.
        // await_resume then rethrows a stored exception, for Advance to log.
        if (_task->_coroutine.done()) {
            _isStopped = true;
            _task->await_resume();
        }
    }

    const Time& _time;
    Log& _log;
    std::optional<Core::LifeToken> _owner;
    /// None before the first wait.
    TaskWait* _wait = nullptr;
    std::coroutine_handle<> _waiting;
    std::uint64_t _waitFrame = 0;
    double _waitStart = 0;
    bool _isExecuting = false;
    bool _isStopped = false;
    std::optional<Task<>> _task;
};

void TaskWait::Park(TaskRun& run, std::coroutine_handle<> waiting) {
    run.Park(*this, waiting);
}

bool TaskHandle::IsRunning() const {
    return _run && _run->IsRunning();
}

void TaskHandle::Stop() const {
    if (_run)
        _run->Stop();
}

TaskScheduler::TaskScheduler(const Time& time, Log& log) : _time(time), _log(log) {}

TaskScheduler::~TaskScheduler() {
    // Done while the members still exist, since destructors of the tasks' locals may call back
    // into the scheduler.
    StopAll();
}

TaskHandle TaskScheduler::Start(const Core::Trackable& owner, Task<> task) {
    return Launch(owner.Life(), std::move(task));
}

TaskHandle TaskScheduler::Start(Task<> task) {
    return Launch(std::nullopt, std::move(task));
}

TaskHandle TaskScheduler::Launch(std::optional<Core::LifeToken> owner, Task<> task) {
    TaskHandle handle;
    // Each run has its own allocation, so it stays in place when the task starts others and _runs
    // grows.
    handle._run = *_runs.emplace_back(std::make_unique<TaskRun>(_time, _log, owner, std::move(task)));
    handle._run->Advance();
    return handle;
}

void TaskScheduler::Post(std::function<void()> callback) {
    const std::scoped_lock lock(_postedMutex);
    _posted.push_back(std::move(callback));
}

void TaskScheduler::Update() {
    std::vector<std::function<void()>> posted;
    {
        // The lock covers only the swap: a callback may Post again without a deadlock, and is then
        // served by the next Update.
        const std::scoped_lock lock(_postedMutex);
        posted.swap(_posted);
    }
    for (const auto& callback : posted)
        _log.Guard(callback);

    // By index: a task may start others.
    for (std::size_t i = 0; i < _runs.size(); ++i)
        _runs[i]->Advance();
    // Removal waits until the loop is done, so no run is deleted while it executes and no index
    // shifts.
    std::erase_if(_runs, [](const auto& run) { return run->IsOver(); });
}

void TaskScheduler::StopAll() {
    for (std::size_t i = 0; i < _runs.size(); ++i)
        _runs[i]->Stop();
}

} // namespace Loom
