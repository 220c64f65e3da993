// An install that has lost a file, or holds one cut short: the real program where the start needs the file, and the
// stepped game where a later moment does.

#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "engine/Assets/Read.h"
#include "engine/Render/Atlas.h"
#include "engine/Render/SpriteView.h"
#include "support/Desktop.h"
#include "support/game/GameDriver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

namespace Game {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

constexpr std::string_view FontFile = "fonts/Comfortaa-Bold.ttf";

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The built program in a folder of its own, beside assets that are the built ones but for the font, which it may cut
/// short or remove.
class Install {
public:
    Install() {
        const fs::path built = Testing::Process::Built("dollforge");
        // The program finds its assets beside the path it was started by, so a link to it does, but a symbolic one
        // does not.
        std::error_code error;
        fs::create_hard_link(built, Program(), error);
        if (error)
            fs::copy_file(built, Program());
        fs::create_directories(_dir.Path("assets/fonts"));
        for (const fs::directory_entry& entry : fs::directory_iterator(built.parent_path() / "assets"))
            if (entry.path().filename() != "fonts")
                fs::create_symlink(entry.path(), _dir.Path("assets") + "/" + entry.path().filename().string());
        _font = ReadFile(built.parent_path() / "assets" / FontFile);
    }

    std::string Program() const { return _dir.Path("dollforge"); }
    std::size_t FontSize() const { return _font.size(); }

    /// Keeps that many of the font's first bytes, or no file at all.
    void CutFont(std::optional<std::size_t> kept) const {
        const std::string file = fmt::format("assets/{}", FontFile);
        fs::remove(_dir.Path(file));
        if (kept)
            _dir.Write(file, std::string_view(_font).substr(0, *kept));
    }

private:
    Testing::TempDir _dir;
    std::string _font;
};

TEST(DamagedInstall, AMissingOrCutFontEndsTheStartInOneLine) {
    const Install install;
    // The reason is the font library's where it can't open the file. It opens one that has lost no more than its last
    // tables, whatever they held.
    const struct {
        const char* Case;
        std::optional<std::size_t> Kept;
        const char* Reason;
    } cases[] = {{"missing", std::nullopt, "no such file\n"},
                 {"cut to a few bytes", 12, ""},
                 {"cut in half", install.FontSize() / 2, ""},
                 {"one byte short", install.FontSize() - 1, "cut short\n"}};
    for (const auto& [what, kept, reason] : cases) {
        SCOPED_TRACE(what);
        install.CutFont(kept);
        const Testing::TempDir home;
        Testing::Process program(
            Testing::Command({"SDL_VIDEODRIVER=offscreen", "XDG_DATA_HOME=" + home.Path()}, install.Program(), {}));
        // A game that plays on is told to end after half a minute; what it tells meanwhile may run to megabytes.
        if (!program.AwaitEnd())
            program.Signal(SIGTERM);
        EXPECT_EQ(program.Finish(), 1);
        const std::string output = program.Output();
        EXPECT_TRUE(output.starts_with(fmt::format("dollforge: {}: {}", FontFile, reason)) &&
                    std::ranges::count(output, '\n') == 1 && output.ends_with('\n'))
            << output.substr(0, 2000);
    }
}

/// The pictures of a sprite, at every scale.
std::vector<std::string> PicturesOf(AssetStore& assets, const Sprite& sprite) {
    std::vector<std::string> files;
    const DataNode index = assets.Data("atlases/index");
    for (int i = 0; i < index.Size(); ++i) {
        const auto layout = ReadAs<AtlasLayout>(assets.Data(index[i]["Name"].AsString()));
        files.push_back(layout.Pages.at(layout.Frames.at(sprite.Frame).Page).File);
    }
    return files;
}

TEST(DamagedInstall, ADamagedBackdropOfALaterLocationEndsTheGameWhenItComesIntoSight) {
    GameDriver game{{.IsShippedContent = true}};
    game.Capture();
    game.Write<LocChangeCmd>();
    game.Step();
    ASSERT_EQ(game.Service<LocService>().LocIdx(), 2);
    const Sprite& backdrop = *game.Loc().GetObject().Find("backdrop")->FindComponent<SpriteView>()->GetSprite();
    for (const std::string& file : PicturesOf(game->Assets(), backdrop))
        game.WriteAsset(file, ReadFile(*game->Assets().FindPath(file)).substr(0, 5000));

    // Out of the frame and past every callback's catch, so that the desktop program ends the game in one line, and
    // nothing is told again a frame later.
    try {
        game.Capture();
        ADD_FAILURE() << "the cut picture was drawn";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), HasSubstr("/backdrops/")) << "it names the file";
    }
    EXPECT_EQ(game.Exceptions(), "");
    // The program pauses the game on its way out, which saves it, with the new location.
    game.Relaunch();
    EXPECT_EQ(game.Service<LocService>().LocIdx(), 2);
}

} // namespace
} // namespace Game
