#include "support/Desktop.h"

#include "core/Exception.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <iterator>
#include <random>
#include <sstream>
#include <thread>

namespace Testing {

Words Command(const Words& environment, const std::string& program, const Words& options) {
    Words words{"env", "-C", "/", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
    words.insert(words.end(), environment.begin(), environment.end());
    words.push_back(program);
    words.insert(words.end(), options.begin(), options.end());
    return words;
}

namespace {

/// Whether a window manager has told the root window that it manages the screen, as those that follow the common
/// hints of desktops do once they have taken over.
bool IsManaged(const std::string& display) {
    ::Display* server = XOpenDisplay(display.substr(display.find(':')).c_str());
    if (!server)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    const bool isManaged =
        XGetWindowProperty(server, DefaultRootWindow(server), XInternAtom(server, "_NET_SUPPORTING_WM_CHECK", False), 0,
                           1, False, XA_WINDOW, &type, &format, &count, &after, &value) == Success &&
        count == 1;
    XFree(value);
    XCloseDisplay(server);
    return isManaged;
}

} // namespace

/// Left to choose, a server takes the lowest free number, which one that has just ended frees for the next: a program
/// started on the ended one that has yet to reach it would find another test's there. So each takes a number at random
/// from a wide range, and another where that one is taken, which the server refuses at once.
Desktop::Desktop(const Words& windowManager) {
    static std::mt19937 pick{std::random_device()()};
    for (int attempt = 0; attempt < 10 && _display.empty(); ++attempt) {
        const int number = std::uniform_int_distribution(1000, 30000)(pick);
        _server.emplace(Words{
            "sh", "-c", fmt::format("exec Xvfb :{} -displayfd 1 -noreset -screen 0 1280x1024x24 2>/dev/null", number)});
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
             _server->Output().find('\n') == std::string::npos && std::chrono::steady_clock::now() < end;)
            if (_server->AwaitEnd(std::chrono::milliseconds(10)))
                break;
        if (_server->Output().find('\n') != std::string::npos)
            _display = "DISPLAY=:" + std::to_string(std::stoi(_server->Output()));
    }
    if (_display.empty())
        throw Core::Exception("Xvfb did not start");
    if (windowManager.empty())
        return;
    _windowManager.emplace(
        Command({_display}, windowManager.front(), {windowManager.begin() + 1, windowManager.end()}));
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30); !IsManaged(_display);)
        if (_windowManager->AwaitEnd(std::chrono::milliseconds(10)) || std::chrono::steady_clock::now() > end)
            throw Core::Exception("{} did not come up: {}", windowManager.front(), _windowManager->Output());
}

std::string Desktop::Do(const std::string& title, const std::string& actions) const {
    // A window that never comes, as of a program that has ended, fails the search rather than keeps it waiting. What a
    // window manager makes for the window, such as a button on its task bar, may have its name too, but not its class,
    // which is the program's name, in any case.
    Words words{"60", "xdotool", "search", "--sync", "--onlyvisible", "--all", "--name", "--class", title};
    std::istringstream stream(actions);
    words.insert(words.end(), std::istream_iterator<std::string>(stream), {});
    // A window of the window manager's that goes while xdotool looks at it, as the one that has the focus, fails it
    // too: it is tried again.
    for (int attempt = 1;; ++attempt) {
        Process tool(Command({_display}, "timeout", words));
        if (tool.Finish() == 0)
            return tool.Output();
        if (attempt == 5 || tool.Output().find("BadWindow") == std::string::npos)
            throw Core::Exception("xdotool {} failed: {}", actions, tool.Output());
    }
}

void Desktop::Close(const std::string& title) const {
    const ::Window window = std::stoul(Do(title, ""));
    ::Display* server = XOpenDisplay(_display.substr(_display.find(':')).c_str());
    if (!server)
        throw Core::Exception("cannot reach {}", _display);
    const auto atom = [server](const char* name) { return XInternAtom(server, name, False); };
    XEvent event{
        .xclient = {.type = ClientMessage, .window = window, .message_type = atom("WM_PROTOCOLS"), .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(atom("WM_DELETE_WINDOW"));
    XSendEvent(server, window, False, NoEventMask, &event);
    XCloseDisplay(server);
}

void Desktop::End() {
    _server->Signal(SIGTERM);
    _server->Finish();
}

void Desktop::LogOut(std::chrono::steady_clock::duration after) {
    _windowManager->Signal(SIGTERM);
    _windowManager->Finish();
    std::this_thread::sleep_for(after);
    End();
}

} // namespace Testing
