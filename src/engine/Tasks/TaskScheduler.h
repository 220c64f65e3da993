#pragma once

#include "engine/Tasks/Waits.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Loom {

class Log;
class Time;

/// Owns the started tasks and resumes them once a frame, oldest first. An exception that leaves one goes to the log.
class TaskScheduler {
public:
    TaskScheduler(const Time& time, Log& log);
    ~TaskScheduler();

    /// Runs `task` up to its first wait now, and on from there for as long as `owner` exists.
    TaskHandle Start(const Core::Trackable& owner, Task<> task);
    /// The same without an owner: for a task that touches nothing the engine can outlive.
    TaskHandle Start(Task<> task);

    /// Has the main thread call `callback` in its next frame. The only operation that any thread may use.
    void Post(std::function<void()> callback);

private:
    friend class Engine;

    void Update();
    void StopAll();
    TaskHandle Launch(std::optional<Core::LifeToken> owner, Task<> task);

    const Time& _time;
    Log& _log;
    std::vector<std::unique_ptr<TaskRun>> _runs;
    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
};

} // namespace Loom
