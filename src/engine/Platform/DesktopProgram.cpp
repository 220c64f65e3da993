#include "engine/Platform/DesktopProgram.h"

#include "engine/Assets/Read.h"
#include "engine/Engine.h"
#include "engine/Platform/DesktopOpener.h"
#include "engine/Platform/DesktopOptions.h"
#include "engine/Platform/DesktopWindow.h"
#include "engine/Platform/Files.h"
#include "engine/Platform/Preferences.h"
#include "engine/Render/Atlas.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/Sprite.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>
#include <utility>

namespace Loom {
namespace {

/// The window passes for a phone of this diagonal, whatever its pixels.
constexpr float ScreenInches = 6;
/// A signal need not wake a paused game, as when another thread takes it, so it looks up this often.
constexpr int PausedWaitMs = 200;
constexpr std::string_view DisplayLost = "the display went away";

std::atomic<bool> IsQuitSignalled = false;

/// A launcher may start the program with a standard stream closed. The first file or connection that the game opened
/// would take its number, and the log, echoed to the standard error stream, would be written into it. Each closed one
/// is opened on /dev/null, in order, so that each open takes the lowest free number, which is the stream's.
void FillClosedStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (fcntl(stream, F_GETFD) < 0 && open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY) != stream)
            throw Core::Exception("cannot open /dev/null for the closed standard stream {}", stream);
}

/// One that the launcher set to be ignored stays so, as SIGHUP under nohup and SIGINT in a shell's background job: the
/// player asked the game to outlive it.
void CatchQuitSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        if (struct sigaction before = {}; sigaction(signal, nullptr, &before) != 0 || before.sa_handler != SIG_IGN)
            std::signal(signal, [](int) { IsQuitSignalled = true; });
}

/// Sleeps away what is left of each frame.
class FramePacer {
public:
    void WaitForNextFrame(int framesPerSecond) {
        const Clock::duration frame = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
        // A late frame is not made up for by rushing the next ones.
        _due = std::max(_due + frame, Clock::now());
        std::this_thread::sleep_until(_due);
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _due = Clock::now();
};

void RunFrames(Engine& engine, DesktopWindow& window) {
    FramePacer pacer;
    bool isStarted = false;
    while (!IsQuitSignalled) {
        const DesktopWindow::News news = window.Pump(engine.IsPaused() ? PausedWaitMs : 0);
        if (news.IsCloseRequested)
            return;
        if (news.IsDisplayLost)
            throw Core::Exception("{}", DisplayLost);
        engine.ResizeScreen(window.Width(), window.Height());
        engine.RunFrame();
        if (engine.IsPaused() && news.IsRepaintNeeded)
            engine.Render().Draw(window.Renderer());
        // From the first frame on, the game may have something new to save when the display goes away.
        if (!std::exchange(isStarted, true))
            window.OutliveTheDisplay();
        pacer.WaitForNextFrame(engine.TargetFrameRate());
    }
}

/// What the game could not keep as it paused to end, where anything.
std::optional<std::string> Unkept(Engine& engine) {
    if (const std::optional<std::string>& failure = engine.SaveFailure())
        return fmt::format("the game was not saved: {}", *failure);
    if (const std::optional<std::string>& failure = engine.Prefs().Failure())
        return fmt::format("the preferences were not saved: {}", *failure);
    return std::nullopt;
}

void Play(const DesktopProgram& program, const DesktopOptions& options) {
    // Two games on one folder would write over each other's saves.
    const std::optional<FolderLock> dataLock = FolderLock::TryTake(options.DataDir, program.ReplacedFiles);
    if (!dataLock)
        throw Core::Exception("another {} is already using {}", program.Title, options.DataDir);
    // The saves are written by the folder's canonical path, and so is every other file, so that the check is of the
    // paths that are written: a short link, or a relative path from a deep folder, may lead to one too long for them.
    // The folder is there, as the lock made it; a path that can't be made canonical could not name the saves either.
    const std::string dataDir = CanonicalPath(options.DataDir);
    // The game plays only where it can keep what is played.
    CheckReplaceable(dataDir, program.ReplacedFiles);
    CatchQuitSignals();
    // The game has nothing new to save before its first frame, so until then the loss of the display ends it at once:
    // Xlib would wait for ever on the lost connection, and the graphics driver would crash.
    DesktopWindow window(program.Title, options.Width, options.Height,
                         fmt::format("{}: {}\n", program.Name, DisplayLost));
    const SystemClock clock;
    DesktopOpener opener;

    EngineSetup setup{
        .Clock = &clock,
        .InputSource = &window.InputSource(),
        .Opener = &opener,
        .Renderer = &window.Renderer(),
        .Device = {.Dpi = Length(Vector2(window.Width(), window.Height())) / ScreenInches, .Locale = options.Locale},
        .Seed = std::random_device()(),
        .AssetDirs = program.ExtraAssetDirs,
        .DataDir = dataDir,
        .SettingsFile = options.SettingsFile,
        .AppVersion = program.Version};
    setup.AssetDirs.push_back(std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets"));
    Engine engine(std::move(setup));
    engine.ResizeScreen(window.Width(), window.Height());
    window.SetIcon(Atlas::PicturePath(engine.Assets(), *LoadAsset<Sprite>(engine.Assets(), program.Icon)));
    program.Start(engine);

    window.Show();
    try {
        RunFrames(engine, window);
    } catch (const std::exception& error) {
        // Even when drawing fails, the game gets its chance to save.
        engine.SetPaused(true);
        if (const std::optional<std::string> unkept = Unkept(engine))
            throw Core::Exception("{}, and {}", error.what(), *unkept);
        throw;
    }
    engine.SetPaused(true);
    if (const std::optional<std::string> unkept = Unkept(engine))
        throw Core::Exception(*unkept);
}

} // namespace

int DesktopProgram::Run(int argc, const char* const* argv) const {
    // A write to a pipe whose reader has gone, a standard stream's or the display's, fails rather than ends the
    // program, and so does one past the limit of a file's size, as on a full disk.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        FillClosedStandardStreams();
        if (const auto options = DesktopOptions::Parse(argc, argv, Name, Version))
            Play(*this, *options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Not fmt::print, which throws when the line can't be written, as on a full device.
        std::fprintf(stderr, "%s: %s\n", Name.c_str(), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Loom
