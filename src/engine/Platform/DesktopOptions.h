#pragma once

#include <optional>
#include <string>

namespace Loom {

/// What the command line and the environment ask of a desktop program.
struct DesktopOptions {
    /// Gives nothing when it has answered --help or --version. A wrong option is an ArgumentError.
    static std::optional<DesktopOptions> Parse(int argc, const char* const* argv, const std::string& name,
                                               const std::string& version);

    int Width = 540;
    int Height = 960;
    std::string DataDir;
    /// None when empty.
    std::string SettingsFile;
    /// "pt-BR".
    std::string Locale;
};

} // namespace Loom
