#include "engine/Platform/DesktopOpener.h"

#include "core/Exception.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace Loom {

void DesktopOpener::Open(const std::string& target) {
    std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::string argument = target;
    char* const arguments[] = {_program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, _program.c_str(), nullptr, nullptr, arguments, environ))
        throw Core::Exception("cannot start {}: {}", _program, std::strerror(error));
    _children.push_back(child);
}

} // namespace Loom
