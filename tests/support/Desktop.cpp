#include "support/Desktop.h"

#include "core/Exception.h"

#include <iterator>
#include <sstream>

namespace Testing {

Words Command(const Words& environment, const std::string& program, const Words& options) {
    Words words{"env", "-C", "/", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
    words.insert(words.end(), environment.begin(), environment.end());
    words.push_back(program);
    words.insert(words.end(), options.begin(), options.end());
    return words;
}

Desktop::Desktop() : _server({"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1280x1024x24 2>/dev/null"}) {
    if (!_server.Await("\n"))
        throw Core::Exception("Xvfb did not start");
    _display = "DISPLAY=:" + std::to_string(std::stoi(_server.Output()));
}

void Desktop::Do(const std::string& title, const std::string& actions) const {
    Words words{"search", "--sync", "--onlyvisible", "--name", title};
    std::istringstream stream(actions);
    words.insert(words.end(), std::istream_iterator<std::string>(stream), {});
    Process tool(Command({_display}, "xdotool", words));
    if (tool.Finish() != 0)
        throw Core::Exception("xdotool {} failed: {}", actions, tool.Output());
}

} // namespace Testing
