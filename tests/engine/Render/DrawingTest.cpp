/*
 * Runs the whole path from SVG source to screen: sprites are written as SVG text, the real baker
 * process turns them into assets, a scene loaded from JSON shows them, and single pixels of the
 * captured picture are compared with colours worked out by hand. The fixture's constructor bakes
 * before a test body runs, so a test that changes a source has to call Bake again before it loads
 * a scene that uses it. Glyph atlas resets are provoked by filling the atlas, and texture loads
 * are counted by a renderer that stands in for the real one. The later tests reuse the fixture
 * under a second suite name to check the baker itself.
 */
#include "engine/Render/NullRenderer.h"
#include "engine/Render/Painter.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/SpriteView.h"
#include "support/Process.h"
#include "support/TestEngine.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

namespace Loom {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Pixel.
// Without it a failed match would not print the colour as three numbers.
void PrintTo(const Pixel& pixel, std::ostream* stream) {
    *stream << fmt::format("({}, {}, {})", pixel.R, pixel.G, pixel.B);
}

} // namespace Loom

namespace Testing {
namespace {

using namespace Loom;
using testing::HasSubstr;

constexpr Pixel Black{0, 0, 0};
constexpr Pixel White{255, 255, 255};
constexpr Pixel Red{255, 0, 0};
constexpr Pixel Blue{0, 0, 255};

// Allows 3 steps of difference per channel, so a blend of 127.5 passes whether it was rounded to
// 127 or 128. The empty description makes gmock build the failure text from the matcher's name and
// the expected value.
MATCHER_P(Shows, expected, "") {
    return std::abs(arg.R - expected.R) <= 3 && std::abs(arg.G - expected.G) <= 3 && std::abs(arg.B - expected.B) <= 3;
}

/// Bakes a few plain sprites of its own. At the engine's first size a world unit is 50 pixels, and the origin is in the
/// lower left corner.
class Drawing : public testing::Test {
protected:
    // In SVG y runs down, so the red bar of "flag" is its upper half and the blue square its lower
    // left quarter, with the lower right quarter left transparent. The pivot "0 100" is thus the
    // lower left corner. An unexpected word from the baker fails the test at this point.
    Drawing() {
        Draw("flag", R"(data-pivot="0 100" data-flash="1")",
             R"(<rect width="100" height="50" fill="red"/><rect y="50" width="50" height="50" fill="blue"/>)");
        Draw("frame", R"(data-pivot="0 100" data-border="20 40 0 0")",
             R"(<rect width="100" height="100" fill="red"/><rect x="20" y="40" width="80" height="60" fill="blue"/>)");
        Draw("backdrops/sky", "", R"(<rect width="100" height="100" fill="blue"/>)");
        EXPECT_EQ(Bake(), "");
    }

    void Draw(std::string_view name, std::string_view attributes, std::string_view body, int size = 100) {
        Source.Write(fmt::format("sprites/{}.svg", name),
                     fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" {1}>{2}</svg>)",
                                 size, attributes, body));
    }

    /// Gives what the baker said, and its exit code when that is not 0.
    std::string Bake() {
        // Finish has to come before Output, since only an ended baker has said everything. An
        // empty result therefore means both a zero exit code and silence, which is what tests
        // compare with when they expect a clean bake.
        Process baker({Process::Built("baker"), Source.Path(), Engine.Dir.Path("assets"), Engine.Dir.Path("cache"),
                       Engine.Dir.Write("font", "")});
        const int exitCode = baker.Finish();
        return baker.Output() + (exitCode == 0 ? "" : fmt::format("exit {}", exitCode));
    }

    // The children are pasted into a JSON list after the camera, separated by commas, so several
    // objects may be given at once. For an empty scene pass "{}", because an empty text would
    // leave a comma with nothing after it. Half the view height is 9.6 units, so 19.2 units fill
    // 960 pixels, 50 for each.
    SceneObject& Show(std::string_view children) {
        return Engine.Load(fmt::format(
            R"({{"children": [{{"position": [5.4, 9.6], "Camera": {{"_orthoSize": 9.6}}}}, {}]}})", children));
    }

    TempDir Source;
    TestEngine Engine;
};

TEST_F(Drawing, ASpriteStandsUprightOnItsPivotWithSharpEdgesAtEveryScale) {
    Show(R"({"position": [2, 2], "SpriteView": {"_sprite": "flag"}})");
    // The return to 50 checks that the sprite is as sharp after shrinking the screen as it was
    // before growing it.
    for (const int unit : {50, 100, 50}) {
        // Multiplying before dividing keeps the integers exact: 50 gives 540 by 960, and 100 gives
        // 1080 by 1920.
        Engine->ResizeScreen(unit * 108 / 10, unit * 192 / 10);
        const Picture picture = Engine.Capture();
        const int start = 2 * unit;
        // The flag is one unit wide, so at 50 pixels it covers 100 to 149 and its colours meet at
        // 125. The checks sit on both sides of that seam, where a shift of one pixel or a blurred
        // edge would show.
        const int middle = start + unit / 2;
        EXPECT_THAT(picture.At(start, start), Shows(Blue));
        EXPECT_THAT(picture.At(start - 1, start), Shows(Black));
        EXPECT_THAT(picture.At(middle - 1, middle - 1), Shows(Blue));
        EXPECT_THAT(picture.At(middle, middle - 1), Shows(Black));
        EXPECT_THAT(picture.At(middle - 1, middle), Shows(Red));
    }
}

TEST_F(Drawing, EdgesMoveByPartsOfAPixelAndLeaveNoDarkFringe) {
    Show(
        R"({"SpriteView": {"_isSolid": true, "_size": 20}}, {"position": [2.01, 2], "SpriteView": {"_sprite": "flag"}})");
    // At x 2.01 the blue square spans 100.5 to 125.5, so it covers half of pixel 125. Half blue
    // over white gives (128, 128, 255); a darker result would mean that the colour of transparent
    // texels had leaked in.
    EXPECT_THAT(Engine.Capture().At(125, 110), Shows(Pixel{128, 128, 255}));
}

TEST_F(Drawing, ASlicedSpriteKeepsItsBordersUnlessTheyDoNotFit) {
    // A source pixel is half a screen pixel here, so the red borders of 20 on the left and 40 on
    // top become 10 and 20 pixels. The first sprite is 200 pixels square: red ends at x 10 and
    // starts again at y 180. The second is only 10 pixels high, too low for a top border of 20,
    // which has to shrink and not spill above y 10.
    Show(R"({"SpriteView": {"_sprite": "frame", "_size": [4, 4]}},
            {"position": [6, 0], "SpriteView": {"_sprite": "frame", "_size": [4, 0.2]}})");
    const Picture picture = Engine.Capture();
    EXPECT_THAT(picture.At(8, 100), Shows(Red));
    EXPECT_THAT(picture.At(13, 100), Shows(Blue));
    EXPECT_THAT(picture.At(100, 176), Shows(Blue));
    EXPECT_THAT(picture.At(100, 181), Shows(Red));
    EXPECT_THAT(picture.At(400, 2), Shows(Red));
    EXPECT_THAT(picture.At(400, 11), Shows(Black));
}

TEST_F(Drawing, TheFlashWhitensTheShapeAndTheFlareSweepsAcrossIt) {
    auto& view = *Show(R"({"SpriteView": {"_sprite": "flag"}})").FindInChildren<SpriteView>();
    const Picture plain = Engine.Capture();

    view.SetFloat(EMaterialFloat::FillPhase, 0.5f);
    // Halfway from red to white is (255, 128, 128). The next check reads the transparent quarter,
    // which must stay black, as the flash follows the shape and not its rectangle.
    EXPECT_THAT(Engine.Capture().At(10, 40), Shows(Pixel{255, 128, 128}));
    EXPECT_THAT(Engine.Capture().At(40, 10), Shows(Black));

    // The flash has to be off again before the flare is tested, or the later comparison with the
    // plain picture could not hold.
    view.SetFloat(EMaterialFloat::FillPhase, 0);
    view.SetFloat(EMaterialFloat::FlarePosition, 0.7f);
    EXPECT_GT(Engine.Capture().At(38, 37).G, 150);
    EXPECT_THAT(Engine.Capture().At(10, 37), Shows(Red));
    // At both ends the flare lies wholly outside the sprite, so the pictures must match exactly,
    // without the tolerance of Shows.
    for (const float end : {-0.5f, 1.5f}) {
        view.SetFloat(EMaterialFloat::FlarePosition, end);
        EXPECT_TRUE(Engine.Capture().Pixels == plain.Pixels);
    }
}

TEST_F(Drawing, MasksCutTurnedSpritesAndFadersMultiplyWithinOneDrawCall) {
    // The mask is 2 units around (4, 4), which is pixels 150 to 249. The turned square reaches
    // about 70 pixels from its centre along the axes, so the mask cuts it at 250, while (245, 245)
    // is inside the mask but outside the diamond. The two faders give 0.5 * 0.5 = 0.25, and a
    // quarter of 255 is 64.
    Show(R"({"position": [4, 4], "Canvas": {}, "CanvasFader": {"_alpha": 0.5}, "children": [
              {"CanvasRect": {"_size": 2}, "CanvasMask": {}, "CanvasFader": {"_alpha": 0.5}, "children": [
                {"rotation": 45, "SpriteView": {"_isSolid": true, "_size": 2}}]}]},
            {"SpriteView": {"_sprite": "flag"}})");
    const Picture picture = Engine.Capture();
    EXPECT_THAT(picture.At(249, 200), Shows(Pixel{64, 64, 64}));
    EXPECT_THAT(picture.At(250, 200), Shows(Black));
    EXPECT_THAT(picture.At(245, 245), Shows(Black));
    // The flag has neither mask nor fader, yet must share the draw call with the masked square.
    EXPECT_EQ(Engine->Render().DrawCalls(), 1);
}

TEST_F(Drawing, TheWorldStaysInItsViewportBetweenTheBarsOfTheBackCamera) {
    // On a screen 540 wide the viewport covers pixels 135 to 404. The white strip is 100 units
    // long and would cross the whole screen if it were not clipped. The camera of depth -1 draws
    // first and fills the sides with red, showing no world there.
    Engine.Load(R"({"children": [{"Camera": {"_viewport": [0.25, 0, 0.5, 1], "_clearColor": "#0000ff"}},
                                 {"Camera": {"_depth": -1, "_clearColor": "#ff0000", "_isWorldShown": false}},
                                 {"SpriteView": {"_isSolid": true, "_size": [100, 1]}}]})");
    const Picture picture = Engine.Capture();
    EXPECT_THAT(picture.At(134, 480), Shows(Red));
    EXPECT_THAT(picture.At(135, 480), Shows(White));
    EXPECT_THAT(picture.At(135, 10), Shows(Blue));
    EXPECT_THAT(picture.At(405, 480), Shows(Red));
}

TEST_F(Drawing, DebugLinesShowForTheirTimeAndOnlyInTheEditor) {
    Show("{}");
    for (const bool isEditor : {false, true}) {
        Engine->Device().IsEditor = isEditor;
        Engine->Render().DrawDebugLine({1, 1}, {3, 1}, {}, 1);
        // The line is to last 1 second, so it is looked for after 0.9 and again after 1.1.
        Engine.Wait(0.9);
        EXPECT_THAT(Engine.Capture().At(100, 50), Shows(isEditor ? White : Black));
        Engine.Wait(0.2);
        EXPECT_THAT(Engine.Capture().At(100, 50), Shows(Black));
    }
}

/// A glyph of one shade over a world unit, kept the way text keeps its own.
struct Glyph final : Drawable {
    void Draw(Painter& painter) override {
        GlyphArea& area = GetEngine().Render().Glyphs();
        // A box is only valid for the generation it was added in. The initial -1 makes the first
        // draw add the glyph, and later draws reuse the box until the area is reset.
        if (Generation != area.Generation()) {
            const std::vector<std::uint8_t> coverage(Side * Side, Shade);
            if (!(Box = area.Add(Side, Side, coverage))) {
                area.Reset();
                Box = area.Add(Side, Side, coverage);
            }
            // Read after the possible Reset, which changes the generation. An older number would
            // make the next draw add the glyph once more.
            Generation = area.Generation();
        }
        painter.DrawGlyph(Box.value(), GetObject().ToWorld(), {0, 0, 1, 1}, {});
    }

    static constexpr int Side = 100;
    std::uint8_t Shade = 0;
    std::optional<PixelBox> Box;
    int Generation = -1;
};

TEST_F(Drawing, GlyphsSurviveAChangeOfAtlasAndAResetInMidFrame) {
    SceneObject& root = Show("{}");
    const auto add = [&](float x, std::uint8_t shade) -> SceneObject& {
        SceneObject& object = root.CreateChild("glyph");
        object.SetPosition({x, 0});
        object.AddComponent<Glyph>().Shade = shade;
        return object;
    };
    add(0, 100);
    SceneObject& second = add(1, 150);
    Engine.Capture();
    Engine->ResizeScreen(1080, 1920);
    EXPECT_THAT(Engine.Capture().At(150, 50), Shows(Pixel{150, 150, 150}));

    second.SetActive(false);
    // Fills the area to the last free place, so that the next new glyph is forced to reset it
    // while a frame is being drawn.
    const std::vector<std::uint8_t> filler(Glyph::Side * Glyph::Side);
    while (Engine->Render().Glyphs().Add(Glyph::Side, Glyph::Side, filler)) {
    }
    add(2, 200);
    // The first glyph draws from its old box, then the third finds no room and resets the area.
    // What was drawn before the reset must still show its shade of 100.
    const Picture picture = Engine.Capture();
    EXPECT_EQ(Engine->Render().Glyphs().Generation(), 1);
    EXPECT_THAT(picture.At(50, 50), Shows(Pixel{100, 100, 100}));
    EXPECT_THAT(picture.At(250, 50), Shows(Pixel{200, 200, 200}));
}

TEST_F(Drawing, ABackdropIsLoadedWhenFirstSeenAndKeptUntilItLeavesTheScene) {
    struct : NullRenderer {
        TextureId LoadTexture(const std::string&) override { return TextureId{++Loaded}; }
        void ReleaseTexture(TextureId) override { ++Released; }
        int Loaded = 0;
        int Released = 0;
    } renderer;
    // The renderer is taken up on Restart. It is a local of this test while the engine belongs to
    // the fixture, so the test ends by clearing the pointer and restarting, before the renderer
    // goes out of scope.
    Engine.Setup.Renderer = &renderer;
    Engine.Restart();
    SceneObject& sky =
        *Show(R"({"name": "sky", "position": [-9, 0], "SpriteView": {"_sprite": "backdrops/sky"}})").Find("sky");
    Engine.Step();
    EXPECT_EQ(renderer.Loaded, 0);

    // Scrolled away from for a long while and back to, as a player watches a fight and returns.
    sky.SetPosition({1, 1});
    Engine.Step();
    sky.SetPosition({-9, 0});
    Engine.Wait(20);
    sky.SetPosition({1, 1});
    Engine.Step();
    EXPECT_EQ(renderer.Loaded, 1);
    EXPECT_EQ(renderer.Released, 0);

    // Gone with its location.
    sky.Destroy();
    // Two seconds after its object is gone the texture is still held, and by 22 seconds it has
    // been released, once.
    Engine.Wait(2);
    EXPECT_EQ(renderer.Released, 0);
    Engine.Wait(20);
    EXPECT_EQ(renderer.Loaded, 1);
    EXPECT_EQ(renderer.Released, 1);

    Engine.Setup.Renderer = nullptr;
    Engine.Restart();
}

using Baking = Drawing;

TEST_F(Baking, FollowsEditedAndDeletedFiles) {
    Source.Write("configs/kept.json", "1");
    const std::string deleted = Source.Write("configs/deleted.json", "1");
    // Asserted, since the checks below mean nothing unless both configs were baked once before the
    // changes.
    ASSERT_EQ(Bake(), "");

    Source.Write("configs/kept.json", "2");
    std::filesystem::remove(deleted);
    std::filesystem::remove(Source.Path("sprites/flag.svg"));
    Draw("frame", "", R"(<rect width="100" height="100" fill="white"/>)");
    ASSERT_EQ(Bake(), "");
    EXPECT_EQ(Engine.Dir.Read("assets/configs/kept.json"), "2");
    EXPECT_EQ(Engine.Dir.Read("assets/configs/deleted.json"), "");
    EXPECT_EQ(Engine.Dir.Read("assets/sprites/flag.json"), "");
    Show(R"({"SpriteView": {"_sprite": "frame"}})");
    EXPECT_THAT(Engine.Capture().At(10, 10), Shows(White));
}

TEST_F(Baking, SpritesThatOverflowThePageStillDraw) {
    Draw("huge", "", R"(<rect width="4000" height="4000" fill="red"/>)", 4000);
    // The baker may mention the overflow but must still exit with 0, so oversized art does not
    // stop a build.
    EXPECT_THAT(Bake(), testing::AllOf(HasSubstr("overflow"), Not(HasSubstr("exit"))));
    Show(R"({"SpriteView": {"_sprite": "huge"}}, {"SpriteView": {"_sprite": "flag"}})");
    Engine->ResizeScreen(1080, 1920);
    const Picture picture = Engine.Capture();
    EXPECT_THAT(picture.At(500, 500), Shows(Red));
    EXPECT_THAT(picture.At(10, 10), Shows(Blue));
}

TEST_F(Baking, ABrokenSpriteFailsTheBuildByName) {
    // A pivot with one number, two borders of 60 in a sprite 100 across, and a tag that is not
    // closed. Each case overwrites the same file, so one bake meets one fault.
    const std::pair<const char*, const char*> cases[] = {
        {R"(data-pivot="1")", ""}, {R"(data-border="60 0 60 0")", ""}, {"", "<g>"}};
    for (const auto& [attributes, body] : cases) {
        Draw("props/broken", attributes, body);
        EXPECT_THAT(Bake(), testing::AllOf(HasSubstr("sprites/props/broken.svg: "), HasSubstr("exit 1")));
    }
}

} // namespace
} // namespace Testing
