#pragma once

#include "support/Process.h"

namespace Testing {

using Words = std::vector<std::string>;

/// The command that runs `program` with no display but what `environment` gives it.
Words Command(const Words& environment, const std::string& program, const Words& options);

/// A virtual desktop of 1280x1024 pixels, for a program with a real window.
class Desktop {
public:
    /// With the window manager that `windowManager` runs, where it names one, managing the windows. Throws when either
    /// doesn't come up.
    explicit Desktop(const Words& windowManager = {});

    /// The entry of the environment that puts a program on it.
    const std::string& Display() const { return _display; }
    /// Runs xdotool once the window with this title, and of the program of that name, is there; in `actions` it is %1.
    /// Throws when that fails, or when the window is not there within a minute. Gives what it printed.
    std::string Do(const std::string& title, const std::string& actions) const;
    /// Sends that window what a window manager sends for its close button.
    void Close(const std::string& title) const;
    /// Ends the server, as a crash of it would.
    void End();
    /// Ends the window manager, and the server `after` it has gone, as a desktop session does at a logout.
    void LogOut(std::chrono::steady_clock::duration after);

private:
    std::optional<Process> _server;
    std::optional<Process> _windowManager;
    std::string _display;
};

} // namespace Testing
