/*
 * Records the call stack as bare addresses when an Exception is made and turns it into text only
 * when Stack is called. Stack then resolves the addresses one by one, shortens each symbol through
 * PlainName and drops the frames of the exception itself and of libraries.
 */
#include "core/Exception.h"

#define BOOST_STACKTRACE_USE_BACKTRACE
#define BOOST_STACKTRACE_BACKTRACE_FORCE_STATIC
#include <boost/stacktrace/frame.hpp>
#include <boost/stacktrace/safe_dump_to.hpp>

namespace Core {
namespace {

/// A symbol without its return type, template arguments, parameters and nameless scopes:
/// "void Loom::(anonymous namespace)::Send<int>(Event&)::{lambda()#1}::operator()() const" gives "Loom::Send".
std::string PlainName(std::string_view symbol) {
    constexpr std::string_view anonymous = "(anonymous namespace)::";
    std::string name;
    int depth = 0;
    for (; !symbol.empty(); symbol.remove_prefix(1)) {
        // This has to come before the '(' test below, which would take the prefix for a parameter
        // list. A symbol that is nothing but the prefix is kept, so front() has a character to
        // read.
        while (symbol.starts_with(anonymous) && symbol != anonymous)
            symbol.remove_prefix(anonymous.size());
        const char next = symbol.front();
        // Stopping after "::operator" keeps the '<' of an operator< from counting as a template
        // bracket.
        if (depth == 0 && (next == '(' || name.ends_with("::operator")))
            break;
        if (next == '<')
            ++depth;
        else if (next == '>')
            --depth;
        else if (depth == 0 && next == ' ')
            name.clear();
        else if (depth == 0)
            name += next;
    }
    return name;
}

} // namespace

Exception::Exception(const std::string& message) : std::runtime_error(message) {
    // Entries that are not filled stay null, and Stack ends at the first null.
    boost::stacktrace::safe_dump_to(_frames.data(), sizeof(_frames));
}

std::string Exception::Stack() const {
    std::string text;
    for (const void* address : _frames) {
        if (!address)
            break;
        // A return address belongs to the line after the call.
        const boost::stacktrace::frame frame(static_cast<const char*>(address) - 1);
        const std::string name = PlainName(frame.name());
        const std::string file = frame.source_file();
        if (name.empty() || name.find("Core::Exception") != std::string::npos || name.starts_with("boost::") ||
            file.starts_with("/usr/"))
            continue;
        text += file.empty() ? name + '\n'
                             : fmt::format("{} ({}:{})\n", name, file.substr(file.rfind('/') + 1), frame.source_line());
        if (name == "main")
            break;
    }
    return text;
}

// The index stays signed for the message: At(sequence, -1) on three elements reports "index -1 is
// out of range for length 3".
void ThrowIndexError(std::ptrdiff_t index, std::size_t size) {
    throw IndexError("index {} is out of range for length {}", index, size);
}

} // namespace Core
