/*
 * Builds a desktop program's options from its arguments, with the environment filling in the
 * locale and, where no folder is given, the data folder. The size travels as text through the
 * parser and is checked afterwards, so the default passes the same check as a player's own. Wrong
 * input leaves as an ArgumentError.
 */
#include "engine/Platform/DesktopOptions.h"

#include "core/Exception.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace Loom {
namespace {

constexpr int MinSide = 100;
constexpr int MaxSide = 8192;

// An unset variable and an empty one look the same to the callers.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), side);
    // All of the text must be digits, so "540px" is refused. A number too large for an int leaves
    // side at 0, which the lower limit refuses.
    if (result.ptr != text.data() + text.size() || side < MinSide || side > MaxSide)
        return std::nullopt;
    return side;
}

void ParseSize(std::string_view text, DesktopOptions& options) {
    const std::size_t cross = text.find('x');
    const auto width = ParseSide(text.substr(0, cross));
    // Without a cross the whole text is taken as the width, and the empty height is refused.
    // "540x960x2" fails too, as its height reads "960x2".
    const auto height = ParseSide(cross == text.npos ? "" : text.substr(cross + 1));
    if (!width || !height)
        throw Core::ArgumentError("--size: expected WxH, each from {} to {}, not \"{}\"", MinSide, MaxSide, text);
    options.Width = *width;
    options.Height = *height;
}

std::string DefaultDataDir(const std::string& name) {
    // A relative path is passed over, as if the variable were not set.
    if (const std::string dataHome = Environment("XDG_DATA_HOME"); dataHome.starts_with('/'))
        return dataHome + '/' + name;
    if (const std::string home = Environment("HOME"); !home.empty())
        return home + "/.local/share/" + name;
    throw Core::ArgumentError("--data-dir: needed, as neither XDG_DATA_HOME nor HOME is set");
}

/// "pt_BR.UTF-8" becomes "pt-BR".
std::string UserLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = Environment(variable);
        std::string locale = value.substr(0, value.find_first_of(".@"));
        // This ends the search rather than trying the next variable: with LC_ALL=C and
        // LANG=de_DE.UTF-8 the result is en-US. An empty variable does go on to the next.
        if (locale == "C" || locale == "POSIX")
            break;
        std::ranges::replace(locale, '_', '-');
        if (!locale.empty())
            return locale;
    }
    return "en-US";
}

} // namespace

std::optional<DesktopOptions> DesktopOptions::Parse(int argc, const char* const* argv, const std::string& name,
                                                    const std::string& version) {
    DesktopOptions options{.Locale = UserLocale()};
    std::string size = fmt::format("{}x{}", options.Width, options.Height);

    CLI::App parser("", name);
    parser.set_version_flag("--version", name + ' ' + version);
    parser.add_option("--size", size, fmt::format("The window's size, shrunk to fit the desktop (default: {})", size))
        ->type_name("WxH");
    parser
        .add_option("--data-dir", options.DataDir,
                    fmt::format("Where saves, preferences and logs are kept (default: $XDG_DATA_HOME/{})", name))
        ->type_name("DIR");
    parser.add_option("--settings", options.SettingsFile, "A JSON file laid over the shipped settings")
        ->type_name("FILE");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Prints the help or the version. Success derives from ParseError in CLI11, so it has to
        // be caught first.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw Core::ArgumentError(error.what());
    }

    ParseSize(size, options);
    if (options.DataDir.empty())
        options.DataDir = DefaultDataDir(name);
    return options;
}

} // namespace Loom
