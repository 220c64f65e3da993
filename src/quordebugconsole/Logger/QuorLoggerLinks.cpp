/*
 * Implements the three destinations of a log: the engine's console, a file and a custom listener.
 * Each subscribes to the logger's event in its constructor, so they hear an item in the order in
 * which they were built. The file and custom links hold items back, the first until a save and the
 * second until a listener is set.
 */
#include "quordebugconsole/Logger/QuorLoggerLinks.h"

#include "engine/Engine.h"
#include "engine/Platform/Files.h"
#include "engine/Tasks/TaskScheduler.h"
#include "quordebugconsole/Logger/QuorLogger.h"

namespace QuorDebugConsole {

QuorLoggerLinkEngineConsole::QuorLoggerLinkEngineConsole(Loom::Log& console, bool useEngineConsoleLevels)
    : _console(console), _useEngineConsoleLevels(useEngineConsoleLevels) {
    QuorLogger::EvLog.Subscribe(*this, [this](const LogItem& log) { PrintLog(log); });
}

void QuorLoggerLinkEngineConsole::PrintLog(const LogItem& log) const {
    std::string text = _useEngineConsoleLevels ? fmt::format("[{}] {}", log.Tag, log.Msg)
                                               : fmt::format("[{}][{}] {}", Core::EnumName(log.Type), log.Tag, log.Msg);
    // Verbose and Info share the console's info level. An Error is printed as a warning unless the
    // engine's levels are in use; otherwise the type stands in the text.
    if (log.Type <= ELogType::Info)
        _console.Info(std::move(text));
    else if (log.Type == ELogType::Error && _useEngineConsoleLevels)
        _console.Error(std::move(text));
    else
        _console.Warning(std::move(text));
}

QuorLoggerLinkFile::QuorLoggerLinkFile(Loom::Engine& engine, float saveInterval)
    : _filePath(engine.DataDir() + '/' + FileName) {
    QuorLogger::EvLog.Subscribe(*this, [this](const LogItem& log) { AddToBuilder(log); });
    if (saveInterval > 0)
        engine.Tasks().Start(*this, IntervalSaveTask(saveInterval, engine.Log()));
}

void QuorLoggerLinkFile::AddToBuilder(const LogItem& log) {
    _sb += fmt::format("[{}][{}][{}] {}\n", log.TimeOfDay(), LogTypeExtension::Str(log.Type), log.Tag, log.Msg);
}

void QuorLoggerLinkFile::Save() {
    // Clearing comes second, so that an append that throws leaves the buffer whole.
    Loom::AppendToFile(_filePath, _sb);
    _sb.clear();
}

// The first pass writes even if nothing was logged, because the buffer starts with the session
// header. A failed write ends the loop for good; lines still gather, and Save can be called on
// demand.
Loom::Task<> QuorLoggerLinkFile::IntervalSaveTask(float interval, Loom::Log& console) {
    try {
        for (;;) {
            co_await Loom::Delay(interval);
            // Nothing to add: the file need not be opened. A save on demand still makes a missing file.
            if (!_sb.empty())
                Save();
        }
    } catch (const Loom::FileError& error) {
        // Only a warning: an unhandled exception would stop the game over a full disk.
        console.Warning(fmt::format("the log file is no longer written: {}", error.what()));
    }
}

QuorLoggerLinkCustom::QuorLoggerLinkCustom() {
    QuorLogger::EvLog.Subscribe(*this, [this](const LogItem& log) { AddLog(log); });
}

void QuorLoggerLinkCustom::AddLog(const LogItem& log) {
    // A copy, because a listener may replace itself while it runs.
    if (const auto cb = _cb)
        cb(log);
    else
        _delayedLogs.push_back(log);
}

void QuorLoggerLinkCustom::SetListener(std::function<void(const LogItem&)> cb) {
    // Set before the replay, so a log raised by the listener meanwhile goes straight to it instead
    // of into the queue. An empty callback stops here and leaves the queue for the next listener.
    _cb = cb;
    if (!cb)
        return;
    // Loops over a copy, since a listener that clears itself and logs would grow the queue during
    // the loop.
    for (const LogItem& log : std::vector(_delayedLogs))
        cb(log);
    _delayedLogs.clear();
}

} // namespace QuorDebugConsole
