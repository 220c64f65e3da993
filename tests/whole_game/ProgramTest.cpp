#include "engine/Platform/Files.h"
#include "support/Desktop.h"
#include "support/FileAttributes.h"
#include "support/game/GameDriver.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

namespace Game {
namespace {

using testing::AnyOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;
using testing::StartsWith;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The last line of the output, without its end.
std::string LastLine(const std::string& output) {
    const std::string lines = output.ends_with('\n') ? output.substr(0, output.size() - 1) : output;
    return lines.substr(lines.rfind('\n') + 1);
}

/// The real program in a real window. It tells what it does through the analytics events in its output, and in its log
/// file.
class Program : public testing::Test {
protected:
    /// Through `wrapper`, where one is given: words that run the command after them.
    void Start(Testing::Words wrapper = {}) {
        std::ranges::copy(Command(), std::back_inserter(wrapper));
        _process.emplace(std::move(wrapper));
        _isOutputClosed = false;
    }

    /// With the standard streams that `closing`, a redirection of the shell, closes: what it tells is then read from
    /// its log file.
    void StartClosing(std::string_view closing) {
        _process.emplace(Redirected(closing));
        _isOutputClosed = true;
    }

    /// The program, as a player starts it, on the data folder of every launch here. It starts from the root folder, or
    /// from `folder` where one is given.
    Testing::Words Command(const std::string& folder = {}) const {
        const std::string settings = _home.Write("settings.json", R"({
            "GameSettings": {"IsSkipTutorial": true, "IsQA": true}, "ModulesSettings": {"IsAnalyticsDummyOn": true},
            "LoggerSettings": {"IsWriteIntoFile": true, "WriteIntoFileInterval": 0.1}})");
        Testing::Words program{Testing::Process::Built("dollforge"), "--settings", settings};
        if (!folder.empty())
            program.insert(program.begin(), {"sh", "-c", R"(cd "$0" && exec "$@")", folder});
        return Testing::Command({_desktop->Display(), "XDG_DATA_HOME=" + _home.Path()}, program.front(),
                                {program.begin() + 1, program.end()});
    }

    /// The program with its standard streams redirected as the shell's `redirection` says.
    Testing::Words Redirected(std::string_view redirection) const {
        Testing::Words words{"sh", "-c", fmt::format("exec \"$@\" {}", redirection), "sh"};
        std::ranges::copy(Command(), std::back_inserter(words));
        return words;
    }

    std::string DataDir() const { return _home.Path("dollforge"); }

    /// The actions that click an object, at the place where a game without a window has it.
    std::string Click(std::string_view path) const {
        const Vector2 pos = _twin.ScreenPos(_twin.Object(path));
        return fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", pos.x, 960 - pos.y);
    }

    /// Repeats the actions until the program tells `text`: nothing says when a splash has faded.
    testing::AssertionResult DoUntilTold(const std::string& actions, std::string_view text) const {
        for (int attempt = 0; attempt < 60; ++attempt) {
            _desktop->Do("Dollforge", "windowfocus %1 " + actions + " sleep 0.5");
            if (Told().find(text) != std::string::npos)
                return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << Told();
    }

    /// All that the program has told so far.
    std::string Told() const { return _isOutputClosed ? _home.Read("dollforge/logs.txt") : _process->Output(); }

    void Signal(int signal) const { _process->Signal(signal); }

    /// Sets the limit of a file's size of the running program, as the player's `prlimit` does.
    void LimitFileSize(rlim_t bytes) const {
        const rlimit limit{bytes, bytes};
        ASSERT_EQ(prlimit(_process->Id(), RLIMIT_FSIZE, &limit, nullptr), 0) << std::strerror(errno);
    }

    /// Ends the program as the system would, and gives all its output.
    std::string Terminate() {
        const Clock::time_point start = Clock::now();
        _process->Signal(SIGTERM);
        EXPECT_EQ(_process->Finish(), 0) << Told();
        _slowestEnd = std::max(_slowestEnd, Clock::now() - start);
        return Told();
    }

    /// The same, for a program that may end with 1: gives its exit code too.
    std::pair<int, std::string> Stop() {
        _process->Signal(SIGTERM);
        const int exitCode = _process->Finish();
        return {exitCode, Told()};
    }

    /// Takes the display away by xdotool's `actions` on the program's window, or by ending the server when there are
    /// none, and gives the program's exit code and all its output. At a logout the program is told to end just as the
    /// server ends. A program that does not end within half a minute is killed. The next start is on a new display.
    std::pair<int, std::string> TakeTheDisplayAway(std::string_view actions, bool isLogout) {
        if (isLogout)
            _process->Signal(SIGTERM);
        if (actions.empty())
            _desktop->End();
        else
            _desktop->Do("Dollforge", std::string(actions));
        if (!_process->AwaitEnd())
            _process->Signal(SIGKILL);
        const int exitCode = _process->Finish();
        _desktop.emplace(_windowManager);
        return {exitCode, _process->Output()};
    }

    /// With the quit signal of this name ignored, as a launcher such as nohup leaves one.
    void StartIgnoring(std::string_view signal) {
        Testing::Words words{"sh", "-c", fmt::format("trap '' {}; exec \"$@\"", signal), "sh"};
        std::ranges::copy(Command(), std::back_inserter(words));
        _process.emplace(words);
        _isOutputClosed = false;
    }

    /// Whether the program ends within `limit`.
    bool EndsWithin(Clock::duration limit) { return _process->AwaitEnd(limit); }

    /// Starts the program, and gives how long it takes to tell `text`.
    Clock::duration StartUntilTold(std::string_view text) {
        const Clock::time_point start = Clock::now();
        Start();
        EXPECT_TRUE(_process->Await(text)) << Told();
        const Clock::duration taken = Clock::now() - start;
        _slowestStart = std::max(_slowestStart, taken);
        return taken;
    }

    /// From now on every display has the window manager that `windowManager` runs.
    void ManageWindowsWith(Testing::Words windowManager) {
        _windowManager = std::move(windowManager);
        _desktop.emplace(_windowManager);
    }

    /// Ends the display, as a logout does where a window manager runs: it ends first, and the server `after` it. Gives
    /// the program's exit code, or none where it does not end in time, and all its output. One that does not end is
    /// killed. The next start is on a new display.
    ///
    /// The game finds the loss once the frame under way is done, the long one that loads the save and the scene at
    /// worst, and then saves and ends. On a slow or busy machine, as under the sanitizers, that frame alone takes
    /// seconds. So the bound is held to what this machine took for the same work in this test: twice the slowest
    /// start until it told that the game plays, and the slowest end at a signal, with 5 s to spare. The system's
    /// freeing of the ended program's memory, seconds more under the address sanitizer, is not within it.
    std::pair<std::optional<int>, std::string> EndTheDisplay(Clock::duration after = 0s) {
        if (_windowManager.empty())
            _desktop->End();
        else
            _desktop->LogOut(after);
        std::optional<int> exitCode;
        if (_process->AwaitEnd(5s + 2 * (_slowestStart + _slowestEnd)))
            exitCode = _process->Finish();
        else
            _process->Signal(SIGKILL);
        _desktop.emplace(_windowManager);
        return {exitCode, _process->Output()};
    }

    /// Ends the display at a sweep of moments of launches with a save. Each must end at once, with 1 and its line, and
    /// one that got as far as playing must have saved.
    void EndTheDisplayWhileTheGameStarts() {
        // A launch with a save shows its window, draws its first frames, and then loads the save and the scene in one
        // long frame, in which it tells that the game plays. The moments go half as far again as the one at which this
        // machine tells it, past that frame and a few more. The shorter of two launches is taken: one slowed down by a
        // busy machine would take the sweep past the start.
        constexpr std::string_view plays = "action: launch";
        Clock::duration told = Clock::duration::max();
        for (int launch = 0; launch < 2; ++launch) {
            told = std::min(told, StartUntilTold(plays));
            Terminate();
        }
        ASSERT_LT(told, 30s);
        constexpr int steps = 40;
        for (int step = 0; step <= steps; ++step) {
            const Clock::duration after = told * 3 / 2 * step / steps;
            SCOPED_TRACE(fmt::format("the display ends {} ms after the launch", after / 1ms));
            const Clock::time_point start = Clock::now();
            Start();
            std::this_thread::sleep_until(start + after);
            const auto [exitCode, output] = EndTheDisplay();
            // It ends at once, with 1 and a line of its own: it found no display, or lost it.
            EXPECT_THAT(exitCode, Optional(1)) << output;
            EXPECT_THAT(LastLine(output),
                        AnyOf("dollforge: the display went away", StartsWith("dollforge: cannot open the display: ")))
                << output;
            // Once the game plays, it saves and ends as at any loss of the display.
            if (output.find(plays) != std::string::npos) {
                EXPECT_THAT(output, HasSubstr("save main; success"));
                EXPECT_THAT(output, EndsWith("\ndollforge: the display went away\n"));
            }
        }
    }

private:
    GameDriver _twin{{.IsShippedContent = true}};
    Testing::Words _windowManager;
    std::optional<Testing::Desktop> _desktop{std::in_place};
    Testing::TempDir _home;
    std::optional<Testing::Process> _process;
    bool _isOutputClosed = false;
    /// The longest that a start took to tell what it was waited for, and an end at a signal, in this test.
    Clock::duration _slowestStart = 0s;
    Clock::duration _slowestEnd = 0s;
};

/// Every file below a folder, with its size and when it was last written.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> Files(const std::string& folder) {
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path()] = {entry.file_size(), entry.last_write_time()};
    return files;
}

/// Its exit code, or none where it does not end within half a minute.
std::optional<int> ExitCode(Testing::Process& process) {
    return process.AwaitEnd() ? std::optional(process.Finish()) : std::nullopt;
}

/// The number after the label that begins at `at`.
int NumberAt(const std::string& output, std::size_t at) {
    return std::stoi(output.substr(output.find(' ', at)));
}

TEST_F(Program, ADollBoughtBeforeSigtermIsThereAtTheNextStart) {
    constexpr std::string_view dollsCount = "units_left: ";
    Start();
    ASSERT_TRUE(DoUntilTold(Click("consent_splash/confirm"), "action: firstlaunch"));
    ASSERT_TRUE(DoUntilTold(Click("buy_one"), dollsCount));

    // A second launch on the same folder would write over the first's save: it ends before it touches any file. The
    // first is stopped meanwhile, so that whatever changes is the second's doing.
    Signal(SIGSTOP);
    const auto files = Files(DataDir());
    Testing::Process beside(Command());
    ASSERT_TRUE(beside.Await("already using")) << beside.Output();
    EXPECT_EQ(ExitCode(beside), 1);
    EXPECT_EQ(beside.Output(), "dollforge: another Dollforge is already using " + DataDir() + "\n");
    // Where that line can't be written, it ends the same: on a full device, a closed stream, a pipe whose reader has
    // gone.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    close(pipeEnds[0]);
    for (const std::string& redirection :
         {std::string("2>/dev/full"), std::string("2>&-"), fmt::format("2>&{}", pipeEnds[1])}) {
        Testing::Process unheard(Redirected(redirection));
        EXPECT_EQ(ExitCode(unheard), 1) << redirection << ": " << unheard.Output();
    }
    close(pipeEnds[1]);
    EXPECT_EQ(Files(DataDir()), files);
    Signal(SIGCONT);
    const std::string first = Terminate();

    // A kill in the middle of a write leaves its temporary file behind; the next start clears it away, and nothing
    // that is not the game's.
    for (const char* leftover : {"prefs.json", "advertising_id", "analytics_id", "saves/save.zrn", "saves/b_save.zrn"})
        std::ofstream(fmt::format("{}/{}.1-1.tmp", DataDir(), leftover)) << "half";
    std::ofstream(DataDir() + "/notes.1-1.tmp") << "mine";
    // No consent is asked this time. The cheat's key pays for one more doll, whose event counts them all.
    Start();
    ASSERT_TRUE(DoUntilTold("key 2 " + Click("buy_one"), dollsCount));
    const std::string second = Terminate();
    for (const auto& [path, file] : Files(DataDir()))
        EXPECT_FALSE(path.ends_with(".tmp") && !path.ends_with("/notes.1-1.tmp")) << path;
    EXPECT_TRUE(std::filesystem::exists(DataDir() + "/notes.1-1.tmp"));
    EXPECT_EQ(NumberAt(second, second.find(dollsCount)), NumberAt(first, first.rfind(dollsCount)) + 1);
    EXPECT_THAT(second, Not(HasSubstr("firstlaunch")));
}

TEST_F(Program, ASaveThatCannotBeReadIsKeptAsideAndTheNewGameSavedBesideIt) {
    namespace fs = std::filesystem;
    constexpr std::string_view dollsCount = "units_left: ";
    Start();
    ASSERT_TRUE(DoUntilTold(Click("consent_splash/confirm"), "action: firstlaunch"));
    ASSERT_TRUE(DoUntilTold(Click("buy_one"), dollsCount));
    Terminate();
    const std::string saves = DataDir() + "/saves";
    const std::string save = Loom::ReadFile(saves + "/save.zrn", 1 << 20);

    // Each lost game keeps a file of its own, beside those of the games lost before it.
    const struct {
        const char* Damage;
        std::string Bytes;
        std::string Reason;
    } damages[] = {
        {"bytes after its end", save + std::string(3000, 'x'),
         fmt::format("the data ends at byte {} of {}", save.size(), save.size() + 3000)},
        {"more than a save may hold", save + std::string(1'100'000, 'x'),
         fmt::format("cannot read {}/save.zrn: File too large", saves)},
        {"invalid at its start", "\xc1\xc1\xc1\xc1" + save.substr(4), "the data is damaged or cut short at byte 1"},
        {"cut short", save.substr(0, save.size() / 2), "the data is damaged or cut short at byte "},
    };
    std::map<std::string, std::string> kept;
    for (const auto& [damage, bytes, reason] : damages) {
        SCOPED_TRACE(damage);
        std::ofstream(saves + "/save.zrn", std::ios::binary | std::ios::trunc) << bytes;
        Start();
        ASSERT_TRUE(DoUntilTold(Click("buy_one"), dollsCount));
        const std::string told = Terminate();
        EXPECT_THAT(told, HasSubstr("load; MainFailedBackupFailed; main; fail: " + reason));
        EXPECT_THAT(told, HasSubstr("; no backup; saves lost"));

        std::vector<std::string> added;
        for (const fs::directory_entry& entry : fs::directory_iterator(saves))
            if (const std::string name = entry.path().filename(); name != "save.zrn" && !kept.contains(name))
                added.push_back(name);
        ASSERT_EQ(added.size(), 1u) << testing::PrintToString(added);
        EXPECT_THAT(added[0], testing::MatchesRegex(R"(save\.zrn\.unread-[0-9]{8}T[0-9]{6}Z)"));
        EXPECT_THAT(told, HasSubstr(fmt::format("; kept as {}/{}; ", saves, added[0])));
        kept[added[0]] = bytes;

        // The new game is saved in its place, and is the one that the next start plays.
        EXPECT_NE(Loom::ReadFile(saves + "/save.zrn", 1 << 20), bytes);
        Start();
        ASSERT_TRUE(DoUntilTold("key 2 " + Click("buy_one"), dollsCount));
        EXPECT_THAT(Terminate(), HasSubstr("load; MainLoaded; main; success; "));
    }
    for (const auto& [name, bytes] : kept)
        EXPECT_TRUE(Loom::ReadFile(saves + '/' + name, 2 << 20) == bytes) << name << " is no longer what it was";
}

TEST_F(Program, ADollBoughtWithTheStandardStreamsClosedIsThereAtTheNextStart) {
    constexpr std::string_view dollsCount = "units_left: ";
    for (const char* closing : {"1>&- 2>&-", "2>&-"}) {
        SCOPED_TRACE(closing);
        std::filesystem::remove_all(DataDir());
        StartClosing(closing);
        ASSERT_TRUE(DoUntilTold(Click("consent_splash/confirm"), "action: firstlaunch"));
        ASSERT_TRUE(DoUntilTold(Click("buy_one"), dollsCount));
        const std::string first = Terminate();
        // No line went into a file or a connection of the game's.
        EXPECT_EQ(std::filesystem::file_size(DataDir() + "/.lock"), 0);

        Start();
        ASSERT_TRUE(DoUntilTold("key 2 " + Click("buy_one"), dollsCount));
        const std::string second = Terminate();
        EXPECT_EQ(NumberAt(second, second.find(dollsCount)), NumberAt(first, first.rfind(dollsCount)) + 1);
    }
}

/// Whether the words run the command after them: each of these ways needs rights that a developer's machine may lack.
bool CanRun(Testing::Words wrapper) {
    wrapper.push_back("true");
    return Testing::Process(std::move(wrapper)).Finish() == 0;
}

/// Runs what follows as a player does, without the rights that let root write over any file's mode and owner.
const Testing::Words WithoutRightsOverFiles{"setpriv", "--bounding-set=-dac_override,-dac_read_search,-fowner"};

/// Runs what follows where `folder` is mounted read-only.
Testing::Words WithReadOnly(const std::string& folder) {
    return {"unshare",
            geteuid() == 0 ? "-m" : "-rm",
            "sh",
            "-c",
            R"(mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@")",
            folder};
}

/// A data folder that an earlier run left, with its lock, preferences and save, all another user's where `owner` is
/// one. Tells whether it could be made so.
bool LayDataDir(const std::string& folder, std::filesystem::perms folders, std::optional<uid_t> owner = {}) {
    namespace fs = std::filesystem;
    fs::remove_all(folder);
    for (const char* file : {".lock", "prefs.json", "saves/save.zrn"}) {
        fs::create_directories(fs::path(folder + '/' + file).parent_path());
        std::ofstream(folder + '/' + file) << "{}";
    }
    bool isLaid = true;
    for (const std::string& path : {folder, folder + "/saves"}) {
        fs::permissions(path, folders);
        isLaid = isLaid && (!owner || chown(path.c_str(), *owner, *owner) == 0);
    }
    for (const char* file : {".lock", "prefs.json", "saves/save.zrn"})
        isLaid = isLaid && (!owner || chown((folder + '/' + file).c_str(), *owner, *owner) == 0);
    return isLaid;
}

/// A folder path of exactly `length` characters below `path`, in names that a file system takes.
std::string PathOfLength(std::string path, std::size_t length) {
    while (length - path.size() > 202)
        path += '/' + std::string(200, 'd');
    return path + '/' + std::string(length - path.size() - 1, 'd');
}

/// Mounts a small file system of its own on a folder while it exists.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& folder) : _folder(folder) {
        std::filesystem::create_directories(folder);
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0)
            _failure = std::strerror(errno);
    }
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (_failure.empty())
            umount2(_folder.c_str(), MNT_DETACH);
    }

    /// Why it could not be mounted; empty when it is.
    const std::string& Failure() const { return _failure; }

    /// Writes a file of its own until no byte more fits.
    void Fill() const {
        const int file = open((_folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::string block(4096, 'x');
        while (write(file, block.data(), block.size()) > 0) {
        }
        while (write(file, block.data(), 1) > 0) {
        }
        close(file);
    }

    void Empty() const { std::filesystem::remove(_folder + "/filler"); }

private:
    std::string _folder;
    std::string _failure;
};

/// Runs what follows under a limit of `blocks` on a file's size: a block is 512 bytes where sh is dash, and 1024 where
/// it is bash. The output goes through a pipe, which no limit cuts, to a reader that has none.
Testing::Words WithFileSizeLimit(int blocks) {
    return {"bash", "-c",
            fmt::format(R"(exec > >(exec cat) 2>&1; exec sh -c 'ulimit -f {} && exec "$@"' sh "$@")", blocks), "bash"};
}

TEST_F(Program, EndsAtOnceWithOneLineWhereItCannotWriteItsSave) {
    namespace fs = std::filesystem;
    const std::string data = DataDir();
    constexpr uid_t another = 65534;
    const std::string tooLong = PathOfLength(DataDir() + "-long", 4075);
    const std::string tooLongStill = PathOfLength(DataDir() + "-longer", 4085);
    // Where the lock file fits, and a temporary file under the longest number of a write does not.
    const std::string deep = PathOfLength(DataDir() + "-deep", 4070);
    const std::string link = DataDir() + "-link";
    const SmallDisk disk(DataDir() + "-disk");
    const std::string onFullDisk = DataDir() + "-disk/dollforge";
    const struct {
        const char* Way;
        /// Lays the folder out, and gives the words that run the program as the case needs, or none where this machine
        /// can't.
        std::function<std::optional<Testing::Words>()> Lay;
        std::vector<std::string> Options;
        std::string Line;
        /// The folder that the program starts from, where not the root.
        std::string From = {};
    } cases[] = {
        {"another user's folder and save, as after a run with sudo",
         [&] {
             return LayDataDir(data, fs::perms(0755), another) && CanRun(WithoutRightsOverFiles)
                        ? std::optional(WithoutRightsOverFiles)
                        : std::nullopt;
         },
         {},
         fmt::format("dollforge: cannot write in {}: Permission denied\n", data)},
        // The folder takes new files, but another user's may be replaced only by their owner.
        {"another user's sticky folder and save",
         [&] {
             return LayDataDir(data, fs::perms(01777), another) && CanRun(WithoutRightsOverFiles)
                        ? std::optional(WithoutRightsOverFiles)
                        : std::nullopt;
         },
         {},
         fmt::format("dollforge: cannot replace {}/prefs.json: it is another user's, in a sticky folder\n", data)},
        // The lock file fits under the longest path, and the save's temporary file does not.
        {"a path too long for the save's temporary file",
         [] { return std::optional(Testing::Words{}); },
         {"--data-dir", tooLong},
         fmt::format("dollforge: cannot write in {}: File name too long\n", tooLong)},
        {"a longer path still",
         [] { return std::optional(Testing::Words{}); },
         {"--data-dir", tooLongStill},
         fmt::format("dollforge: cannot write in {}: File name too long\n", tooLongStill)},
        // The lock is taken by the short path, and the saves are written by the long one that it leads to.
        {"a short link to a deep folder",
         [&] {
             const bool isLaid = LayDataDir(deep, fs::perms(0755));
             fs::create_directory_symlink(deep, link);
             return isLaid ? std::optional(Testing::Words{}) : std::nullopt;
         },
         {"--data-dir", link},
         fmt::format("dollforge: cannot write in {}: File name too long\n", deep)},
        {"a short relative path to a deep folder",
         [&] { return LayDataDir(deep, fs::perms(0755)) ? std::optional(Testing::Words{}) : std::nullopt; },
         {"--data-dir", fs::path(deep).filename()},
         fmt::format("dollforge: cannot write in {}: File name too long\n", deep),
         fs::path(deep).parent_path()},
        // The lock is taken there for reading alone, and no save can ever be written.
        {"a read-only mount",
         [&] {
             return LayDataDir(data, fs::perms(0755)) && CanRun(WithReadOnly(data)) ? std::optional(WithReadOnly(data))
                                                                                    : std::nullopt;
         },
         {},
         fmt::format("dollforge: cannot write in {}: Read-only file system\n", data)},
        // An empty file still fits there, and not one byte of a save.
        {"a disk that is full before the launch",
         [&] {
             if (!disk.Failure().empty() || !LayDataDir(onFullDisk, fs::perms(0755)))
                 return std::optional<Testing::Words>();
             disk.Fill();
             return std::optional(Testing::Words{});
         },
         {"--data-dir", onFullDisk},
         fmt::format("dollforge: cannot write in {}: No space left on device\n", onFullDisk)},
        // The folder and the lock file fit, and the first block of a file does not.
        {"a disk that is full before the first launch",
         [&] {
             if (!disk.Failure().empty())
                 return std::optional<Testing::Words>();
             disk.Fill();
             return std::optional(Testing::Words{});
         },
         {"--data-dir", onFullDisk + "-new"},
         fmt::format("dollforge: cannot write in {}-new: No space left on device\n", onFullDisk)},
        {"a file-size limit of 0",
         [&] { return LayDataDir(data, fs::perms(0755)) ? std::optional(WithFileSizeLimit(0)) : std::nullopt; },
         {},
         fmt::format("dollforge: cannot write in {}: File too large\n", data)},
        // A block fits under the limit, and the save already there does not.
        {"a save larger than the file-size limit",
         [&] {
             const bool isLaid = LayDataDir(data, fs::perms(0755));
             std::ofstream(data + "/saves/save.zrn") << std::string(32 << 10, 'x');
             return isLaid ? std::optional(WithFileSizeLimit(16)) : std::nullopt;
         },
         {},
         fmt::format("dollforge: cannot write in {}/saves: File too large\n", data)},
        // The save would be written, and the folder that keeps its rename could not be synced.
        {"a folder of the saves that the player may write and enter but not read",
         [&] {
             const bool isLaid = LayDataDir(data, fs::perms(0755));
             fs::permissions(data + "/saves", fs::perms(0300));
             return isLaid && CanRun(WithoutRightsOverFiles) ? std::optional(WithoutRightsOverFiles) : std::nullopt;
         },
         {},
         fmt::format("dollforge: cannot open {}/saves: Permission denied\n", data)},
        // The game would take it for none, and write over it.
        {"a save that the player may not read",
         [&] {
             return LayDataDir(data, fs::perms(0755)) &&
                            chown((data + "/saves/save.zrn").c_str(), another, another) == 0 &&
                            chmod((data + "/saves/save.zrn").c_str(), 0600) == 0 && CanRun(WithoutRightsOverFiles)
                        ? std::optional(WithoutRightsOverFiles)
                        : std::nullopt;
         },
         {},
         fmt::format("dollforge: cannot open {}/saves/save.zrn: Permission denied\n", data)},
        // The load reads through the link, and the rename would replace the link itself.
        {"a save that is a link to a file that the player may not read",
         [&] {
             const std::string theirs = data + "-theirs.zrn";
             std::ofstream(theirs) << "{}";
             const bool isLaid = LayDataDir(data, fs::perms(0755)) && fs::remove(data + "/saves/save.zrn");
             fs::create_symlink(theirs, data + "/saves/save.zrn");
             return isLaid && chown(theirs.c_str(), another, another) == 0 && chmod(theirs.c_str(), 0600) == 0 &&
                            CanRun(WithoutRightsOverFiles)
                        ? std::optional(WithoutRightsOverFiles)
                        : std::nullopt;
         },
         {},
         fmt::format("dollforge: cannot open {}/saves/save.zrn: Permission denied\n", data)},
        {"a folder in place of the preferences",
         [&] {
             const bool isLaid = LayDataDir(data, fs::perms(0755));
             fs::remove(data + "/prefs.json");
             fs::create_directory(data + "/prefs.json");
             return isLaid ? std::optional(Testing::Words{}) : std::nullopt;
         },
         {},
         fmt::format("dollforge: cannot replace {}/prefs.json: it is a folder\n", data)},
        // The game would wait in its opening, for a writer that never comes.
        {"a FIFO in place of an id",
         [&] {
             return LayDataDir(data, fs::perms(0755)) && mkfifo((data + "/analytics_id").c_str(), 0644) == 0
                        ? std::optional(Testing::Words{})
                        : std::nullopt;
         },
         {},
         fmt::format("dollforge: cannot replace {}/analytics_id: it is not a regular file\n", data)},
        // Marking a file takes root's rights, and refuses even root its replacing.
        {"an immutable save",
         [&] {
             return LayDataDir(data, fs::perms(0755)) &&
                            Testing::SetAttribute(data + "/saves/save.zrn", FS_IMMUTABLE_FL, true)
                        ? std::optional(Testing::Words{})
                        : std::nullopt;
         },
         {},
         fmt::format("dollforge: cannot replace {}/saves/save.zrn: it is immutable or append-only\n", data)},
    };
    std::vector<std::string> unmade;
    for (const auto& [way, lay, options, line, from] : cases) {
        SCOPED_TRACE(way);
        const std::optional<Testing::Words> wrapper = lay();
        if (!wrapper) {
            unmade.push_back(way);
            continue;
        }
        const std::string folder = options.empty() ? data : (fs::path("/") / from / options.back()).string();
        const auto files = fs::exists(folder) ? Files(folder) : decltype(Files(folder)){};
        Testing::Words command = *wrapper;
        std::ranges::copy(Command(from), std::back_inserter(command));
        std::ranges::copy(options, std::back_inserter(command));
        Testing::Process program(command);
        if (!program.AwaitEnd()) {
            ADD_FAILURE() << "it plays on: " << program.Output();
            program.Signal(SIGKILL);
        }
        EXPECT_EQ(program.Finish(), 1);
        // A line through a pipe's reader may come just after the end.
        program.Await(line);
        EXPECT_EQ(program.Output(), line);
        // Nothing is touched, and nothing is left behind.
        if (!files.empty()) {
            EXPECT_EQ(Files(folder), files);
        }
        Testing::SetAttribute(data + "/saves/save.zrn", FS_IMMUTABLE_FL, false);
    }
    if (!unmade.empty())
        GTEST_SKIP() << "this machine can't make " << testing::PrintToString(unmade);
}

TEST_F(Program, PlaysAndSavesWhereOnlyItsLockFileMayNotBeWritten) {
    namespace fs = std::filesystem;
    constexpr std::string_view dollsCount = "units_left: ";
    const std::string lock = DataDir() + "/.lock";
    const struct {
        const char* Way;
        /// Marks the lock file, and gives the words that run the program as the case needs, or none where this
        /// machine can't.
        std::function<std::optional<Testing::Words>()> Mark;
        int Attribute = 0;
    } cases[] = {
        {"a read-only lock file",
         [&] {
             fs::permissions(lock, fs::perms(0444));
             return CanRun(WithoutRightsOverFiles) ? std::optional(WithoutRightsOverFiles) : std::nullopt;
         }},
        {"an immutable lock file",
         [&] {
             return Testing::SetAttribute(lock, FS_IMMUTABLE_FL, true) ? std::optional(Testing::Words{}) : std::nullopt;
         },
         FS_IMMUTABLE_FL},
        {"an append-only lock file",
         [&] {
             return Testing::SetAttribute(lock, FS_APPEND_FL, true) ? std::optional(Testing::Words{}) : std::nullopt;
         },
         FS_APPEND_FL},
    };
    std::vector<std::string> unmade;
    for (const auto& [way, mark, attribute] : cases) {
        SCOPED_TRACE(way);
        fs::remove_all(DataDir());
        fs::create_directories(DataDir());
        std::ofstream{lock};
        const std::optional<Testing::Words> wrapper = mark();
        // Else the folder could not be removed.
        const struct Unmark {
            std::string Path;
            int Attribute;
            ~Unmark() {
                if (Attribute)
                    Testing::SetAttribute(Path, Attribute, false);
            }
        } unmark{lock, attribute};
        if (!wrapper) {
            unmade.push_back(way);
            continue;
        }
        Start(*wrapper);
        ASSERT_TRUE(DoUntilTold(Click("consent_splash/confirm"), "action: firstlaunch"));
        ASSERT_TRUE(DoUntilTold(Click("buy_one"), dollsCount));
        EXPECT_THAT(Terminate(), HasSubstr("save main; success;"));
    }
    if (!unmade.empty())
        GTEST_SKIP() << "this machine can't make " << testing::PrintToString(unmade);
}

TEST_F(Program, ASaveThatFailsAsTheGameEndsIsItsLastLineAndTheSaveBeforeStays) {
    constexpr std::string_view dollsCount = "units_left: ";
    const SmallDisk disk(DataDir());
    if (!disk.Failure().empty())
        GTEST_SKIP() << "this process may not mount a file system: " << disk.Failure();
    Start();
    ASSERT_TRUE(DoUntilTold(Click("consent_splash/confirm"), "action: firstlaunch"));
    ASSERT_TRUE(DoUntilTold(Click("buy_one"), dollsCount));
    const std::string first = Terminate();

    // The disk fills while the game plays, after a doll that it has yet to save.
    Start();
    ASSERT_TRUE(DoUntilTold("key 2 " + Click("buy_one"), dollsCount));
    disk.Fill();
    const auto [exitCode, unsaved] = Stop();
    EXPECT_EQ(exitCode, 1) << unsaved;
    EXPECT_THAT(LastLine(unsaved), testing::MatchesRegex("dollforge: the game was not saved: cannot write .*/saves/"
                                                         "save\\.zrn\\.[0-9]+-[0-9]+\\.tmp: No space left on device"));
    for (const auto& [path, file] : Files(DataDir()))
        EXPECT_FALSE(path.ends_with(".tmp")) << path;

    disk.Empty();
    Start();
    ASSERT_TRUE(DoUntilTold("key 2 " + Click("buy_one"), dollsCount));
    const std::string third = Terminate();
    EXPECT_EQ(NumberAt(third, third.find(dollsCount)), NumberAt(first, first.rfind(dollsCount)) + 1);
    EXPECT_THAT(third, Not(HasSubstr("firstlaunch")));
}

TEST_F(Program, AFileSizeLimitFailsTheWritesPastItAsAFullDiskDoes) {
    constexpr std::string_view dollsCount = "units_left: ";
    Start();
    ASSERT_TRUE(DoUntilTold(Click("consent_splash/confirm"), "action: firstlaunch"));
    ASSERT_TRUE(DoUntilTold(Click("buy_one"), dollsCount));
    const std::string first = Terminate();

    // A journal is over the limit from the start, and the save is under it, as is the block that the start writes to
    // check the room for it. Then the limit comes down to a size that the save may pass, while the game plays.
    std::ofstream(DataDir() + "/journals/analytics.txt", std::ios::app) << std::string(32 << 10, 'x') << '\n';
    Start(WithFileSizeLimit(16));
    ASSERT_TRUE(DoUntilTold("key 2 " + Click("buy_one"), dollsCount));
    LimitFileSize(512);
    const auto [exitCode, limited] = Stop();
    // A save that fits under the limit is kept; one that doesn't is the last line.
    EXPECT_THAT(exitCode, testing::AnyOf(0, 1)) << limited;
    if (exitCode == 1) {
        for (int wait = 0; wait < 100 && !Told().ends_with("File too large\n"); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_THAT(LastLine(Told()), testing::MatchesRegex("dollforge: the .* not saved: .*: File too large"));
    }

    Start();
    ASSERT_TRUE(DoUntilTold("key 2 " + Click("buy_one"), dollsCount));
    const std::string third = Terminate();
    EXPECT_EQ(NumberAt(third, third.find(dollsCount)),
              NumberAt(first, first.rfind(dollsCount)) + (exitCode == 0 ? 2 : 1));
    EXPECT_THAT(third, Not(HasSubstr("firstlaunch")));
}

TEST_F(Program, ADollBoughtJustBeforeTheDisplayGoesAwayIsThereAtTheNextStart) {
    constexpr std::string_view dollsCount = "units_left: ";
    const struct {
        const char* Way;
        const char* Actions;
        /// An X error on the way is a line of the log, and ends nothing.
        const char* AlsoTold = nullptr;
        bool IsLogout = false;
    } ways[] = {{"the server ends", ""},
                {"another program destroys the window", "windowclose %1", "\nwarning: X error BadWindow "},
                {"another program cuts the connection, as xkill does", "windowkill %1"},
                {"a logout", "", nullptr, true}};
    for (const auto& [way, actions, alsoTold, isLogout] : ways) {
        SCOPED_TRACE(way);
        std::filesystem::remove_all(DataDir());
        Start();
        ASSERT_TRUE(DoUntilTold(Click("consent_splash/confirm"), "action: firstlaunch"));
        ASSERT_TRUE(DoUntilTold(Click("buy_one"), dollsCount));
        const auto [exitCode, first] = TakeTheDisplayAway(actions, isLogout);
        // At a logout the game may end as it was told, before it sees the display go. Any other end is the display's,
        // in the game's own line.
        if (!isLogout || exitCode != 0) {
            EXPECT_EQ(exitCode, 1) << first;
            EXPECT_THAT(first, EndsWith("\ndollforge: the display went away\n"));
        }
        if (alsoTold) {
            EXPECT_THAT(first, HasSubstr(alsoTold));
        }

        Start();
        ASSERT_TRUE(DoUntilTold("key 2 " + Click("buy_one"), dollsCount));
        const std::string second = Terminate();
        EXPECT_EQ(NumberAt(second, second.find(dollsCount)), NumberAt(first, first.rfind(dollsCount)) + 1);
    }
}

TEST_F(Program, TheDisplayLostWhileTheGameStartsEndsItAtOnceAndKeepsTheSave) {
    constexpr std::string_view dollsCount = "units_left: ";
    Start();
    ASSERT_TRUE(DoUntilTold(Click("consent_splash/confirm"), "action: firstlaunch"));
    ASSERT_TRUE(DoUntilTold(Click("buy_one"), dollsCount));
    const std::string first = Terminate();

    EndTheDisplayWhileTheGameStarts();

    Start();
    ASSERT_TRUE(DoUntilTold("key 2 " + Click("buy_one"), dollsCount));
    const std::string second = Terminate();
    EXPECT_EQ(NumberAt(second, second.find(dollsCount)), NumberAt(first, first.rfind(dollsCount)) + 1);
    EXPECT_THAT(second, Not(HasSubstr("firstlaunch")));
}

/// Under a window manager that puts each window into a frame of its own, as the desktops of players do.
class ProgramUnderAWindowManager : public Program, public testing::WithParamInterface<const char*> {};

TEST_P(ProgramUnderAWindowManager, ALogoutWhileTheGamePlaysOrStartsEndsItSaved) {
    constexpr std::string_view dollsCount = "units_left: ";
    ManageWindowsWith({GetParam()});
    Start();
    ASSERT_TRUE(DoUntilTold(Click("consent_splash/confirm"), "action: firstlaunch"));
    ASSERT_TRUE(DoUntilTold(Click("buy_one"), dollsCount));
    std::string before = Terminate();

    // A session ends the window manager and then the server. The manager's end, as it hands the window back to the
    // root and clears what it told the root, reaches the game just as the server goes. Each round buys a doll that it
    // has yet to save, and the next round's start has it.
    for (const Clock::duration after : {0ms, 0ms, 0ms, 1ms, 2ms, 3ms, 5ms, 8ms, 12ms, 20ms}) {
        SCOPED_TRACE(fmt::format("the server ends {} ms after the window manager", after / 1ms));
        StartUntilTold("action: launch");
        ASSERT_TRUE(DoUntilTold("key 2 " + Click("buy_one"), dollsCount));
        const auto [exitCode, output] = EndTheDisplay(after);
        EXPECT_EQ(NumberAt(output, output.find(dollsCount)), NumberAt(before, before.rfind(dollsCount)) + 1);
        EXPECT_THAT(exitCode, Optional(1)) << output;
        EXPECT_THAT(output, EndsWith("\ndollforge: the display went away\n"));
        before = output;
    }

    EndTheDisplayWhileTheGameStarts();

    Start();
    ASSERT_TRUE(DoUntilTold("key 2 " + Click("buy_one"), dollsCount));
    const std::string last = Terminate();
    EXPECT_EQ(NumberAt(last, last.find(dollsCount)), NumberAt(before, before.rfind(dollsCount)) + 1);
}

INSTANTIATE_TEST_SUITE_P(, ProgramUnderAWindowManager, testing::Values("icewm", "openbox"),
                         [](const auto& manager) { return std::string(manager.param); });

TEST_F(Program, AQuitSignalIgnoredAtTheLaunchStaysIgnored) {
    constexpr std::string_view dollsCount = "units_left: ";
    for (const auto& [name, signal] : {std::pair{"HUP", SIGHUP}, std::pair{"INT", SIGINT}}) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(DataDir());
        StartIgnoring(name);
        ASSERT_TRUE(DoUntilTold(Click("consent_splash/confirm"), "action: firstlaunch"));
        Signal(signal);
        // It plays on, and a signal that was not ignored still ends it, saved.
        ASSERT_FALSE(EndsWithin(2s)) << Told();
        ASSERT_TRUE(DoUntilTold(Click("buy_one"), dollsCount));
        const std::string first = Terminate();

        Start();
        ASSERT_TRUE(DoUntilTold("key 2 " + Click("buy_one"), dollsCount));
        const std::string second = Terminate();
        EXPECT_EQ(NumberAt(second, second.find(dollsCount)), NumberAt(first, first.rfind(dollsCount)) + 1);
    }
}

} // namespace
} // namespace Game
