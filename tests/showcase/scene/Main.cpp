/*
 * Describes the showcase to the engine's desktop program and hands it control; what that returns
 * is the exit code.
 */
#include "engine/Engine.h"
#include "engine/Platform/DesktopProgram.h"
#include "engine/Scene/Scene.h"

int main(int argc, char** argv) {
    // The window tests find the window by `Title` and expect "showcase 1.2.3" from `--version`, so
    // these values change together with them.
    const Loom::DesktopProgram program{.Name = "showcase",
                                       .Title = "Showcase",
                                       .Version = "1.2.3",
                                       .Icon = "splash/icon",
                                       .ReplacedFiles = {"prefs.json"},
                                       .ExtraAssetDirs = {SHOWCASE_ASSETS_DIR},
                                       .Start = [](Loom::Engine& engine) { engine.Scene().Load("showcase"); }};
    return program.Run(argc, argv);
}
