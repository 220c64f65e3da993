#include "core/Exception.h"

#define BOOST_STACKTRACE_USE_BACKTRACE
#define BOOST_STACKTRACE_BACKTRACE_FORCE_STATIC
#include <boost/stacktrace/frame.hpp>
#include <boost/stacktrace/safe_dump_to.hpp>

namespace Core {

Exception::Exception(const std::string& message) : std::runtime_error(message) {
    boost::stacktrace::safe_dump_to(_frames.data(), sizeof(_frames));
}

std::string Exception::Stack() const {
    std::string text;
    for (const void* address : _frames) {
        if (!address)
            break;
        // A return address belongs to the line after the call.
        const boost::stacktrace::frame frame(static_cast<const char*>(address) - 1);
        std::string name = frame.name();
        const std::string file = frame.source_file();
        if (name.empty() || name.find("Core::Exception") != std::string::npos || name.starts_with("boost::") ||
            file.starts_with("/usr/"))
            continue;
        name = name.substr(0, name.find('(', name.rfind("namespace)") + 1));
        text += file.empty() ? name + '\n'
                             : fmt::format("{} ({}:{})\n", name, file.substr(file.rfind('/') + 1), frame.source_line());
        if (name == "main")
            break;
    }
    return text;
}

void ThrowIndexError(std::ptrdiff_t index, std::size_t size) {
    throw IndexError("index {} is out of range for length {}", index, size);
}

} // namespace Core
