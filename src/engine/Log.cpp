#include "engine/Log.h"

#include "core/Exception.h"

#include <cstdio>

namespace Loom {
namespace {

void Print(const LogMessage& message) {
    constexpr const char* prefixes[] = {"", "warning: ", "error: ", "exception: "};
    std::fprintf(stderr, "%s%s\n%s", prefixes[static_cast<int>(message.Severity)], message.Text.c_str(),
                 message.Stack.c_str());
}

LogMessage Describe(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const Core::Exception& error) {
        return {ELogSeverity::Exception, error.what(), error.Stack()};
    } catch (const std::exception& error) {
        // A library's exception has no throw site: the place that caught it is the nearest thing.
        return {ELogSeverity::Exception, error.what(), Core::Exception("").Stack()};
    } catch (...) {
        return {ELogSeverity::Exception, "unknown exception", Core::Exception("").Stack()};
    }
}

} // namespace

void Log::Unhandled(const std::exception_ptr& exception) {
    Write(Describe(exception));
}

void Log::Write(const LogMessage& message) {
    if (_isEchoed)
        Print(message);
    try {
        EvMessage.Raise(message);
    } catch (...) {
        // Reporting a listener's failure to the listeners would never end.
        Print(Describe(std::current_exception()));
    }
}

} // namespace Loom
