#include "engine/Platform/DesktopOpener.h"

#include "core/Exception.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace Loom {
namespace {

/// A process started to open something. Its end is seen by whoever asks first: the opener or the one who asked for it.
class ChildOpening final : public IOpening {
public:
    ChildOpening(std::string program, pid_t id) : _program(std::move(program)), _id(id) {}

    bool IsBusy() override {
        if (_isEnded)
            return false;
        int status = 0;
        const pid_t ended = waitpid(_id, &status, WNOHANG);
        if (ended == _id)
            _status = status;
        // A child that cannot be waited for was reaped by the system, as when the game was started with SIGCHLD
        // ignored: it has ended, and its code is lost.
        _isEnded = ended == _id || (ended < 0 && errno != EINTR);
        return !_isEnded;
    }

    std::optional<std::string> Failure() const override {
        if (!_status || (WIFEXITED(*_status) && WEXITSTATUS(*_status) == 0))
            return std::nullopt;
        if (WIFEXITED(*_status))
            return fmt::format("{} ended with code {}", _program, WEXITSTATUS(*_status));
        return fmt::format("{} was ended by signal {}", _program, WTERMSIG(*_status));
    }

private:
    std::string _program;
    pid_t _id;
    bool _isEnded = false;
    /// As `waitpid` gives it, once the process has ended; none when it cannot be known.
    std::optional<int> _status;
};

} // namespace

std::shared_ptr<IOpening> DesktopOpener::Open(const std::string& target) {
    std::erase_if(_children, [](const auto& child) { return !child->IsBusy(); });

    std::string argument = target;
    char* const arguments[] = {_program.data(), argument.data(), nullptr};
    // The game ignores broken pipes, so that neither a display nor a reader of its output that goes away can end it
    // unsaved, and writes past the limit of a file's size, which then fail as on a full disk; what it starts doesn't.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t id = 0;
    const int error = posix_spawnp(&id, _program.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (error)
        throw Core::Exception("cannot start {}: {}", _program, std::strerror(error));
    return _children.emplace_back(std::make_shared<ChildOpening>(_program, id));
}

} // namespace Loom
