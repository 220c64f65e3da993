/*
 * Describes the desktop program and hands control to its Run, whose result becomes the exit code.
 * The start callback loads the "main" scene.
 */
#include "engine/Engine.h"
#include "engine/Platform/DesktopProgram.h"
#include "engine/Scene/Scene.h"

int main(int argc, char** argv) {
    const Loom::DesktopProgram program{
        .Name = "dollforge",
        .Title = "Dollforge",
        .Version = DOLLFORGE_VERSION,
        .Icon = "splash/icon",
        .ReplacedFiles = {"prefs.json", "advertising_id", "analytics_id", "saves/save.zrn", "saves/b_save.zrn"},
        .Start = [](Loom::Engine& engine) { engine.Scene().Load("main"); }};
    return program.Run(argc, argv);
}
