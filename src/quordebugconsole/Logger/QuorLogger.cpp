#include "quordebugconsole/Logger/QuorLogger.h"

#include "core/Exception.h"
#include "engine/Engine.h"
#include "engine/Tasks/TaskScheduler.h"
#include "quordebugconsole/Logger/QuorLoggerLinks.h"

#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace QuorDebugConsole {
namespace {

/// The destinations of one Init, in the order in which they hear a log.
struct Links : Core::Trackable {
    Links(Loom::Engine& engine, const QuorLoggerConfig& config)
        : LinkEngineConsole(engine.Log(), config.UseEngineConsoleLevels),
          LinkFile(config.IsWriteIntoFile ? std::make_unique<QuorLoggerLinkFile>(engine, config.WriteIntoFileInterval)
                                          : nullptr),
          LinksCustom(config.CustomListenersCount) {}

    QuorLoggerLinkEngineConsole LinkEngineConsole;
    std::unique_ptr<QuorLoggerLinkFile> LinkFile;
    std::vector<QuorLoggerLinkCustom> LinksCustom;
};

/// Carries the logs of other threads to the main one.
class DelayedLogs {
public:
    /// Drops what is queued. Without `tasks`, whatever is pushed from now on is dropped too.
    void Reset(Loom::TaskScheduler* tasks) {
        const std::scoped_lock lock(_mutex);
        _tasks = tasks;
        _delayedLogs.clear();
        _isDelayedLogsTaskRunning = false;
    }

    void Push(LogItem log) {
        // Posting under the lock keeps the engine from shutting down in between.
        const std::scoped_lock lock(_mutex);
        if (!_tasks)
            return;
        _delayedLogs.push_back(std::move(log));
        if (!std::exchange(_isDelayedLogsTaskRunning, true))
            _tasks->Post([this] { AsyncDelayedLogsHandling(); });
    }

private:
    void AsyncDelayedLogsHandling() {
        try {
            while (const std::optional<LogItem> log = Pop())
                QuorLogger::EvLog.Raise(*log);
        } catch (...) {
            const std::scoped_lock lock(_mutex);
            _isDelayedLogsTaskRunning = false;
            throw;
        }
    }

    /// Finding the queue empty ends the drain in the same step, so that no log slips in between.
    std::optional<LogItem> Pop() {
        const std::scoped_lock lock(_mutex);
        if (_delayedLogs.empty()) {
            _isDelayedLogsTaskRunning = false;
            return std::nullopt;
        }
        LogItem oldest = std::move(_delayedLogs.front());
        _delayedLogs.pop_front();
        return oldest;
    }

    std::mutex _mutex;
    Loom::TaskScheduler* _tasks = nullptr;
    std::deque<LogItem> _delayedLogs;
    bool _isDelayedLogsTaskRunning = false;
};

std::atomic<std::thread::id> mainThread;
DelayedLogs delayedLogs;
/// None while there is no engine.
std::unique_ptr<Links> links;

void Disconnect() {
    delayedLogs.Reset(nullptr);
    QuorLogger::EvLog.Clear();
    links.reset();
}

} // namespace

Core::ConcurrentEvent<const LogItem&> QuorLogger::EvLog;
std::atomic<ELogType> QuorLogger::_minimalLogType = ELogType::Verbose;

void QuorLogger::Init(Loom::Engine& engine, const QuorLoggerConfig& config) {
    if (config.CustomListenersCount < 0)
        throw Core::ArgumentError("cannot have {} custom listeners", config.CustomListenersCount);
    Disconnect();
    links = std::make_unique<Links>(engine, config);
    engine.EvShutdown.Subscribe(*links, Disconnect);
    delayedLogs.Reset(&engine.Tasks());
    _minimalLogType = config.MinimalLogType;
    mainThread = std::this_thread::get_id();
}

void QuorLogger::Log(LogItem log) {
    const std::thread::id main = mainThread;
    if (main == std::thread::id())
        throw Core::Exception("the logger is not initialised");
    if (main == std::this_thread::get_id())
        EvLog.Raise(log);
    else
        delayedLogs.Push(std::move(log));
}

void QuorLogger::SaveToFile() {
    if (links && links->LinkFile)
        links->LinkFile->Save();
}

std::optional<std::string> QuorLogger::GetFilePath() {
    return links && links->LinkFile ? std::optional(links->LinkFile->GetFilePath()) : std::nullopt;
}

void QuorLogger::SetCustomListener(int idx, std::function<void(const LogItem&)> cb) {
    if (!links)
        throw Core::Exception("the logger is not initialised");
    Core::At(links->LinksCustom, idx).SetListener(std::move(cb));
}

} // namespace QuorDebugConsole
