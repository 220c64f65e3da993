/*
 * Measures the built game from outside, as a process on a virtual desktop: launch time, pace,
 * memory and processor use. A preloaded probe makes the game print a line for each frame, and
 * these lines are parsed from its output. They are picked by start times taken here, so this clock
 * must count from the same origin as the probe's. The window focus decides whether the running or
 * the paused game is measured.
 */
#include "BusyScene.h"
#include "Sections.h"
#include "Timing.h"
#include "support/Desktop.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace Bench {
namespace {

using namespace std::chrono_literals;
using Testing::Process;

double Now() {
    return Loom::SystemClock().Seconds();
}

// The second number of statm is the resident memory in pages: 25000 pages of 4096 bytes give
// 102.4. If the file can't be opened, the result is 0.
double ResidentMegabytes(const Process& process) {
    std::ifstream pages(fmt::format("/proc/{}/statm", process.Id()));
    double all = 0;
    double resident = 0;
    pages >> all >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// Of all its threads together.
double ProcessorSeconds(const Process& process) {
    clockid_t clock{};
    timespec time{};
    // The first call returns an error number and the second -1, so both are compared with 0.
    if (clock_getcpuclockid(process.Id(), &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw Core::Exception("the program has ended: {}", process.Output());
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// A line of window/FrameProbe.cpp.
struct Frame {
    double Time = 0;
    double SleptSeconds = 0;
    bool IsPlayable = false;
};

// Reads the whole output again word by word, which skips whatever the game prints between frame
// lines. A last line that lacks a number fails the stream and ends the loop.
std::vector<Frame> FramesSince(const Process& game, double time) {
    std::vector<Frame> frames;
    std::istringstream output(game.Output());
    for (std::string word; output >> word;)
        if (Frame frame; word == "frame" && output >> frame.Time >> frame.SleptSeconds >> frame.IsPlayable)
            if (frame.Time >= time)
                frames.push_back(frame);
    return frames;
}

/// Puts a copy of the program beside the scene's assets, completes those, and gives the command that starts it.
Testing::Words Install(BusyScene& scene, const Testing::Desktop& desktop) {
    using std::filesystem::copy_options;
    scene->SetPaused(true);
    std::filesystem::copy(Process::Built("dollforge"), scene.Dir.Path());
    // Files that the scene already has are kept; only absent ones are copied.
    std::filesystem::copy(Process::Built("assets"), scene.Dir.Path("assets"),
                          copy_options::recursive | copy_options::skip_existing);
    // The preload puts the probe's nanosleep and SDL_RenderPresent before the libraries' own;
    // without it no frame lines appear and AwaitPlayable has nothing to find.
    return Testing::Command({desktop.Display(), "LD_PRELOAD=" + Process::Built("libframe_probe.so")},
                            scene.Dir.Path("dollforge"), {"--data-dir", scene.Dir.Path("data")});
}

void AwaitPlayable(Process& game) {
    // A probe line ends in 1 once the splash is gone.
    if (!game.Await(" 1\n"))
        throw Core::Exception("the game did not start: {}", game.Output());
}

double LaunchSeconds(const Testing::Words& command) {
    const double start = Now();
    Process game(command);
    AwaitPlayable(game);
    const std::vector<Frame> frames = FramesSince(game, start);
    // The dereference relies on AwaitPlayable having seen a playable frame.
    return std::ranges::find_if(frames, &Frame::IsPlayable)->Time - start;
}

void MeasurePace(Table& table, const Process& game, std::string_view view) {
    // Frames from these seconds lie before `start` and are dropped, which keeps a change of view
    // out of the figures.
    std::this_thread::sleep_for(2s);
    const double start = Now();
    const double processorBefore = ProcessorSeconds(game);
    std::this_thread::sleep_for(5s);
    const double processorSeconds = ProcessorSeconds(game) - processorBefore;
    const std::vector<Frame> frames = FramesSince(game, start);

    double slept = 0;
    for (const Frame& frame : frames)
        slept += frame.SleptSeconds;
    const auto count = static_cast<double>(frames.size());
    // The frames bound one interval fewer than their count: 301 frames over 5 seconds make 60 a
    // second.
    const double perSecond = (count - 1) / (frames.back().Time - frames.front().Time);
    table.Row(fmt::format("{} view: frames a second", view), perSecond, {}, AtLeast(60));
    // Mean sleep a frame times frames a second: 0.012 s at 60 a second is 72 %.
    table.Row(fmt::format("{} view: share of each frame asleep", view), 100 * slept / count * perSecond, {"%"});
    table.Row(fmt::format("{} view: processor time a frame, all threads", view), 1000 * processorSeconds / count,
              {"ms", 1});
}

double PausedProcessorShare(const Process& game) {
    std::this_thread::sleep_for(1s);
    const double start = Now();
    const double before = ProcessorSeconds(game);
    std::this_thread::sleep_for(3s);
    // Divided by the time that really passed, since sleep_for may take longer than asked. The
    // share is of one core, so several busy threads can exceed 1.
    return (ProcessorSeconds(game) - before) / (Now() - start);
}

} // namespace

void MeasureWindow(Table& table) {
    const Testing::Desktop desktop;
    BusyScene scene;
    const Testing::Words command = Install(scene, desktop);
    // Kept running to the end: its memory is subtracted from the game's, and its window later
    // takes the focus.
    Process empty(Testing::Command({desktop.Display()}, Process::Built("empty_window"), {}));
    if (!empty.Await("shown"))
        throw Core::Exception("the empty window did not open: {}", empty.Output());

    table.Section("The real program at 540x960 with no graphics card, on the busy scene");
    const std::vector launches{LaunchSeconds(command), LaunchSeconds(command), LaunchSeconds(command)};
    // With three samples the index is (3 - 1) * 50 / 100 = 1, the middle one.
    table.Row("launch to the first playable frame, median of 3", Percentile(launches, 50), {"s", 2}, AtMost(1));

    Process game(command);
    AwaitPlayable(game);
    desktop.Do("Dollforge", "windowfocus %1");
    MeasurePace(table, game, "lower");
    // Button 4 is the wheel turned up, so this scrolls from the lower view to the upper.
    desktop.Do("Dollforge", "mousemove --window %1 10 480 click --repeat 30 --delay 20 4");
    MeasurePace(table, game, "upper");
    table.Row("memory above an empty window", ResidentMegabytes(game) - ResidentMegabytes(empty), {"MB"}, AtMost(100));

    desktop.Do("Empty", "windowfocus %1");
    table.Row("processor use while paused", 100 * PausedProcessorShare(game), {"%", 2}, AtMost(1));
}

} // namespace Bench
