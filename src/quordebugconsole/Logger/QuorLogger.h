#pragma once

#include "core/ConcurrentEvent.h"
#include "quordebugconsole/Logger/LogItem.h"

#include <atomic>

namespace Loom {
class Engine;
}

namespace QuorDebugConsole {

struct QuorLoggerConfig {
    /// Logs below this type are dropped.
    ELogType MinimalLogType = ELogType::Verbose;
    bool IsWriteIntoFile = false;
    /// Game seconds between writes of the log file; with 0, only SaveToFile writes it.
    float WriteIntoFileInterval = 0;
    int CustomListenersCount = 0;
    /// Prints at the engine console's own levels instead of naming the type in the text.
    bool UseEngineConsoleLevels = false;

    CORE_FIELDS(QuorLoggerConfig, MinimalLogType, IsWriteIntoFile, WriteIntoFileInterval, CustomListenersCount,
                UseEngineConsoleLevels)
};

/// The one log of the process. Verb, Info, Warn and Err may be called from any thread, with a value of any listed enum
/// as the tag; everything else belongs to the main thread. Listeners hear a log of the main thread at once, and one of
/// another thread in the next frame.
class QuorLogger {
public:
    /// Starts afresh, dropping every listener and unwritten line, with the calling thread as the main one. Logging
    /// before the first Init throws. When `engine` shuts down the listeners go too, and logs go nowhere.
    static void Init(Loom::Engine& engine, const QuorLoggerConfig& config);

    static void Verb(Core::NamedEnum auto tag, std::string_view msg) { Gate(ELogType::Verbose, tag, msg); }
    static void Info(Core::NamedEnum auto tag, std::string_view msg) { Gate(ELogType::Info, tag, msg); }
    static void Warn(Core::NamedEnum auto tag, std::string_view msg) { Gate(ELogType::Warning, tag, msg); }
    static void Err(Core::NamedEnum auto tag, std::string_view msg) { Gate(ELogType::Error, tag, msg); }

    /// Appends the buffered lines to the log file, if there is one. A failure is a FileError, and keeps the lines.
    static void SaveToFile();
    /// None when no log file is kept.
    static std::optional<std::string> GetFilePath();

    /// Sets or clears the listener of a slot. It first hears whatever was logged while the slot had none.
    static void SetCustomListener(int idx, std::function<void(const LogItem&)> cb);

    /// For the links and the console of this package; the game listens through SetCustomListener. Every listener of
    /// the moment an item is raised gets that item, whoever subscribes or unsubscribes meanwhile.
    static Core::ConcurrentEvent<const LogItem&> EvLog;

private:
    template <class Tag>
    static void Gate(ELogType type, Tag tag, std::string_view msg) {
        if (type >= _minimalLogType.load(std::memory_order_relaxed))
            Log({std::time(nullptr), type, TagToStr(tag), std::string(msg)});
    }

    template <class Tag>
    static std::string TagToStr(Tag tag) {
        return Core::EnumText(tag);
    }

    static void Log(LogItem log);

    static std::atomic<ELogType> _minimalLogType;
};

} // namespace QuorDebugConsole
