#include "support/Desktop.h"

#include "core/Exception.h"

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <iterator>
#include <random>
#include <sstream>

namespace Testing {

Words Command(const Words& environment, const std::string& program, const Words& options) {
    Words words{"env", "-C", "/", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
    words.insert(words.end(), environment.begin(), environment.end());
    words.push_back(program);
    words.insert(words.end(), options.begin(), options.end());
    return words;
}

/// Left to choose, a server takes the lowest free number, which one that has just ended frees for the next: a program
/// started on the ended one that has yet to reach it would find another test's there. So each takes a number at random
/// from a wide range, and another where that one is taken, which the server refuses at once.
Desktop::Desktop() {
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
}

std::string Desktop::Do(const std::string& title, const std::string& actions) const {
    // A window that never comes, as of a program that has ended, fails the search rather than keeps it waiting.
    Words words{"60", "xdotool", "search", "--sync", "--onlyvisible", "--name", title};
    std::istringstream stream(actions);
    words.insert(words.end(), std::istream_iterator<std::string>(stream), {});
    Process tool(Command({_display}, "timeout", words));
    if (tool.Finish() != 0)
        throw Core::Exception("xdotool {} failed: {}", actions, tool.Output());
    return tool.Output();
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

} // namespace Testing
