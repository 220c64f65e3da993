#pragma once

#include "support/TempDir.h"

#include <chrono>
#include <optional>
#include <vector>

namespace Testing {

/// A program that runs beside the test. It is ended, if need be, when this goes.
class Process {
public:
    /// The program, looked for on the PATH, and its arguments.
    explicit Process(std::vector<std::string> command);
    ~Process();

    /// The path of a program of this build.
    static std::string Built(std::string_view name);

    int Id() const { return _id; }
    /// Its standard output and error so far.
    std::string Output() const { return _dir.Read("output"); }
    /// Whether `text` is written within half a minute, after what the previous call found.
    bool Await(std::string_view text);
    void Signal(int signal) const;
    /// Whether it ends within `limit`: all that it runs has ended, and the system may still be freeing its memory and
    /// have yet to close its files, and so to release its locks: `Finish` waits for that.
    bool AwaitEnd(std::chrono::steady_clock::duration limit = std::chrono::seconds(30));
    /// Waits for its end, and gives its exit code, or 128 plus the signal that killed it.
    int Finish();

private:
    TempDir _dir;
    int _id = 0;
    std::size_t _seen = 0;
    std::optional<int> _exitCode;
};

} // namespace Testing
