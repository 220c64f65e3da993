#pragma once

#include "core/Event.h"

#include <exception>
#include <string>

namespace Loom {

enum class ELogSeverity { Info, Warning, Error, Exception };

struct LogMessage {
    ELogSeverity Severity = ELogSeverity::Info;
    std::string Text;
    /// Where an exception was thrown, a call a line; empty for other messages.
    std::string Stack;
};

/// The engine's console. Main thread only.
class Log {
public:
    /// With `isEchoed`, messages are also printed to the standard error stream.
    explicit Log(bool isEchoed) : _isEchoed(isEchoed) {}

    void Info(std::string text) { Write({ELogSeverity::Info, std::move(text), {}}); }
    void Warning(std::string text) { Write({ELogSeverity::Warning, std::move(text), {}}); }
    void Error(std::string text) { Write({ELogSeverity::Error, std::move(text), {}}); }
    /// Reports an exception that nobody handled.
    void Unhandled(const std::exception_ptr& exception);

    /// Runs game code: an exception stops that code and is reported here, and the frame goes on.
    template <class Callback>
    void Guard(Callback&& callback) {
        try {
            callback();
        } catch (...) {
            Unhandled(std::current_exception());
        }
    }

    Core::Event<const LogMessage&> EvMessage;

private:
    void Write(const LogMessage& message);

    bool _isEchoed;
};

} // namespace Loom
