#include "support/Process.h"

#include "core/Exception.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace Testing {

using namespace std::chrono_literals;

namespace {

int ExitCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// Whether every thread of the process has begun to exit. What is left then is the system's, which frees its memory:
/// under the address sanitizer, whose shadow maps terabytes, that alone takes seconds on a busy machine.
bool IsExiting(int id) {
    // The kernel's mark of a thread on its way out, which it shows among the flags of the thread's state.
    constexpr unsigned long exitingFlag = 0x4;
    int threads = 0;
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(fmt::format("/proc/{}/task", id), error);
         !error && entry != std::filesystem::end(entry); entry.increment(error)) {
        std::string state;
        std::getline(std::ifstream(entry->path() / "stat"), state);
        // The thread's name, in brackets, may hold any character: its flags are the seventh field after it.
        std::istringstream fields(state.substr(std::min(state.rfind(')'), state.size())));
        std::string skipped;
        unsigned long flags = 0;
        for (int field = 0; field < 7; ++field)
            fields >> skipped;
        if (!(fields >> flags) || !(flags & exitingFlag))
            return false;
        ++threads;
    }
    return !error && threads > 0;
}

} // namespace

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, _dir.Path("output").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw Core::Exception("cannot start {}", command[0]);
}

Process::~Process() {
    Signal(SIGTERM);
    // A stopped program takes the signal only once it goes on.
    Signal(SIGCONT);
    // One that doesn't end as told would keep the test waiting for ever.
    if (!AwaitEnd())
        Signal(SIGKILL);
    Finish();
}

std::string Process::Built(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool Process::Await(std::string_view text) {
    for (const auto end = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < end;) {
        if (const std::size_t at = Output().find(text, _seen); at != std::string::npos) {
            _seen = at + text.size();
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

void Process::Signal(int signal) const {
    if (!_exitCode)
        kill(_id, signal);
}

bool Process::AwaitEnd(std::chrono::steady_clock::duration limit) {
    for (const auto end = std::chrono::steady_clock::now() + limit;
         !_exitCode && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(10ms)) {
        if (int status = 0; waitpid(_id, &status, WNOHANG) == _id)
            _exitCode = ExitCode(status);
        else if (IsExiting(_id))
            return true;
    }
    return _exitCode.has_value();
}

int Process::Finish() {
    if (int status = 0; !_exitCode && waitpid(_id, &status, 0) == _id)
        _exitCode = ExitCode(status);
    return _exitCode.value();
}

} // namespace Testing
