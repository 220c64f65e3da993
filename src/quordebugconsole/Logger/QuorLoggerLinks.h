#pragma once

// The destinations of the logger. Each listens to it for as long as it exists.

#include "engine/Tasks/Task.h"
#include "quordebugconsole/Logger/LogItem.h"

#include <functional>
#include <vector>

namespace Loom {
class Engine;
class Log;
} // namespace Loom

namespace QuorDebugConsole {

/// Prints every log to the engine's console.
class QuorLoggerLinkEngineConsole : public Core::Trackable {
public:
    QuorLoggerLinkEngineConsole(Loom::Log& console, bool useEngineConsoleLevels);

private:
    void PrintLog(const LogItem& log) const;

    Loom::Log& _console;
    const bool _useEngineConsoleLevels;
};

/// Buffers a line for every log, and appends the buffer to the log file at intervals and on demand.
class QuorLoggerLinkFile : public Core::Trackable {
public:
    static constexpr const char* FileName = "logs.txt";

    /// `saveInterval` is in game seconds; unless it is positive, only Save writes.
    QuorLoggerLinkFile(Loom::Engine& engine, float saveInterval);

    /// A failure is a FileError, and keeps the lines for the next try.
    void Save();
    const std::string& GetFilePath() const { return _filePath; }

private:
    void AddToBuilder(const LogItem& log);
    Loom::Task<> IntervalSaveTask(float interval, Loom::Log& console);

    const std::string _filePath;
    /// The lines that are not written yet.
    std::string _sb = "\n---new session---\n";
};

/// Passes every log to a listener, and holds those that arrive while it has none.
class QuorLoggerLinkCustom : public Core::Trackable {
public:
    QuorLoggerLinkCustom();

    void SetListener(std::function<void(const LogItem&)> cb);

private:
    void AddLog(const LogItem& log);

    std::vector<LogItem> _delayedLogs;
    std::function<void(const LogItem&)> _cb;
};

} // namespace QuorDebugConsole
