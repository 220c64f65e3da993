#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Loom {

class Engine;

/// A game as a desktop program: its options, its window and its frame loop.
struct DesktopProgram {
    /// Runs until the window is closed, SIGINT, SIGTERM or SIGHUP arrives, unless the launcher set it to be ignored, or
    /// the display goes away, and pauses the game before it ends. The display lost before the first frame ends it at
    /// once. Gives the exit code. Whatever keeps the game from starting or going on is told in one line on the standard
    /// error stream, where that can be written, and ends with the same code where it can't. So is a save or a write of
    /// the preferences that fails as the game ends.
    int Run(int argc, const char* const* argv) const;

    /// Of the program and of its data folder.
    std::string Name;
    std::string Title;
    std::string Version;
    /// A sprite that has a texture to itself.
    std::string Icon;
    /// The files that the game writes whole with `ReplaceFile`, as paths below its data folder. What a write of theirs
    /// that a kill cut short left behind is removed at the next start. The game plays only where it can write them.
    std::vector<std::string> ReplacedFiles;
    /// Searched before the assets beside the program.
    std::vector<std::string> ExtraAssetDirs;
    /// Fills the scene of the new engine.
    std::function<void(Engine&)> Start;
};

} // namespace Loom
