#pragma once

#include "support/Process.h"

namespace Testing {

using Words = std::vector<std::string>;

/// The command that runs `program` with no display but what `environment` gives it.
Words Command(const Words& environment, const std::string& program, const Words& options);

/// A virtual desktop of 1280x1024 pixels, for a program with a real window.
class Desktop {
public:
    /// Throws when it doesn't come up.
    Desktop();

    /// The entry of the environment that puts a program on it.
    const std::string& Display() const { return _display; }
    /// Runs xdotool once the window with this title is there; in `actions` it is %1. Throws when that fails, or when
    /// the window is not there within a minute. Gives what it printed.
    std::string Do(const std::string& title, const std::string& actions) const;
    /// Sends that window what a window manager sends for its close button.
    void Close(const std::string& title) const;
    /// Ends the server, as a logout or a crash of it would.
    void End();

private:
    std::optional<Process> _server;
    std::string _display;
};

} // namespace Testing
