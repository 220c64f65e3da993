/*
 * Checks how the display handler fits a portrait picture and its interface items to screens of
 * many shapes, and when it fits them again. A test builds a stage from item text and a device,
 * then compares the camera's pixel rectangle, item sizes or converted positions. Taller screens
 * move the items from their A values towards their B values, while screens wider than 10:16 get
 * side bars.
 */
#include "engine/Render/Camera.h"
#include "uikit/UiStage.h"

namespace PelluxUiKit {
namespace {

using Core::Rect;
using Loom::Device;
using Loom::EOrientation;
using Loom::EPlatform;

// The body is inactive but must be fitted too. Its sizes exceed the header's by 200 at both ends,
// 300 - 100 and 400 - 200, which keeps the gap between the two constant.
constexpr std::string_view Items = R"(
    {"name": "header", "CanvasRect": {"_stretch": "X", "_anchor": 1, "_pivot": [0.5, 1]},
     "DisplayItemSizeY": {"_isFromTop": true, "_sizeA": 100, "_sizeB": 200}},
    {"name": "footer", "position": [7, 0], "CanvasRect": {"_anchor": [0.5, 0], "_size": [200, 100]},
     "DisplayItemPosY": {"_posA": 50, "_posB": 150}},
    {"name": "body", "active": false, "CanvasRect": {"_stretch": "Both", "_size": [0, -80]},
     "DisplayItemRelativeSize": {"_isFromTop": true, "_sizeA": 300, "_sizeB": 400}},
    {"name": "logo", "DisplayItemScale": {"_scaleA": 1, "_scaleB": [2, 3]}})";

Device Screen(int width, int height, EPlatform platform = EPlatform::Android, std::optional<Rect> safeArea = {}) {
    return {.ScreenWidth = width, .ScreenHeight = height, .Dpi = 400, .SafeArea = safeArea, .Platform = platform};
}

TEST(DisplayHandler, FitsThePictureToEachShapeOfScreen) {
    // Leaves out 30 pixels at the bottom and 1200 - 1150 = 50 at the top; at two canvas units per
    // pixel the top loses 100 units.
    const Rect notched{0, 30, 540, 1120};
    // The header's height includes the safe offset: 200 + 10 on the desktop, which ignores the
    // notch, and 200 + 10 + 100 on Android. The notch adds 140 units in total on both phones,
    // split as 100 above and 40 below on Android and as 60 and 80 on the iPhone, and their logo
    // scales agree.
    const struct {
        const char* Name;
        Device On;
        Rect Picture;
        float CameraSize, HeaderHeight, FooterY, LogoScaleX;
    } cases[] = {
        {"9:16", Screen(540, 960), {0, 0, 540, 960}, 9.6f, 110, 50, 1},
        {"9:18", Screen(540, 1080), {0, 0, 540, 1080}, 10.933f, 165.56f, 105.56f, 1.535f},
        {"9:24", Screen(540, 1440), {0, 0, 540, 1440}, 12, 210, 150, 2},
        {"9:20, notch", Screen(540, 1200, EPlatform::Android, notched), {0, 0, 540, 1200}, 12, 310, 190, 1.733f},
        {"9:20, iPhone", Screen(540, 1200, EPlatform::IPhone, notched), {0, 0, 540, 1200}, 12, 270, 230, 1.733f},
        {"9:20, desktop", Screen(540, 1200, EPlatform::Desktop, notched), {0, 0, 540, 1200}, 12, 210, 150, 1.983f},
        {"10:16", Screen(600, 960), {0, 0, 600, 960}, 9.6f, 110, 50, 1},
        {"16:10", Screen(1536, 960), {468, 0, 600, 960}, 9.6f, 110, 50, 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Name);
        const UiStage stage(Items, expected.On);
        // At a height of 960 the picture is at most 600 wide, so a screen of 1536 leaves (1536 -
        // 600) / 2 = 468 on either side.
        EXPECT_EQ(stage.Display().MainCamera().PixelRect(), expected.Picture);
        EXPECT_EQ(stage.Object("bars").IsActive(), expected.Picture.X > 0);
        EXPECT_NEAR(stage.Display().MainCamera().OrthoSize(), expected.CameraSize, 0.01);
        EXPECT_THAT(stage.Rt("header").Size(), IsAt(expected.Picture.Width * 2, expected.HeaderHeight));
        EXPECT_THAT(stage.Rt("footer").AnchoredPosition(), IsAt(7, expected.FooterY));
        EXPECT_NEAR(stage.Object("logo").LocalScale().x, expected.LogoScaleX, 0.01);

        // The body starts 200 below the header, and keeps its authored bottom edge.
        const Rect body = stage.Rt("body").WorldBounds();
        // Half of the authored -80 is 40 canvas units, or 20 pixels.
        EXPECT_NEAR(body.Y, 20, 0.05);
        EXPECT_NEAR(body.Max().y, stage.Rt("header").WorldBounds().Y - 100, 0.05);
    }
}

TEST(DisplayHandler, LetsOnlyTabletsRotate) {
    Device editor = Screen(1600, 960);
    editor.IsEditor = true;
    // 1080 / 720 = 1.5 still counts as a tablet and 1080 / 719 just misses. 1400 by 2500 is more
    // elongated and counts too, so shape is not the sole measure.
    const std::pair<Device, bool> cases[] = {{Screen(1080, 2400), false},
                                             {Screen(720, 1080), true},
                                             {Screen(719, 1080), false},
                                             {Screen(1400, 2500), true},
                                             {editor, false}};
    for (const auto& [device, isTablet] : cases) {
        const UiStage stage("", device);
        EXPECT_EQ(stage->Device().CanRotateToLandscapeLeft, isTablet) << device.ScreenWidth;
        EXPECT_EQ(stage->Device().CanRotateToLandscapeRight, isTablet);
        EXPECT_EQ(stage.Display().IsEnabled(), isTablet);
    }
}

TEST(DisplayHandler, FollowsATabletOnceItsScreenHasTurnedAndSettled) {
    UiStage stage(Items, Screen(720, 960));
    int changes = 0;
    stage.Display().EvOrientationChanged.Subscribe([&] { ++changes; });

    stage->Device().Orientation = EOrientation::LandscapeLeft;
    stage.Wait(1);
    // The width changes in each of these frames, so the screen has not settled and the event is
    // held back.
    for (int width = 940; width <= 960; ++width) {
        stage->ResizeScreen(width, 720);
        stage.Step();
    }
    EXPECT_EQ(changes, 0);
    stage.Wait(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(stage.Rt("header").Height(), 100) << "landscape has no safe offsets";

    stage->ResizeScreen(720, 960);
    stage.Step(2);
    stage->Time().SetScale(0);
    stage.Wait(1);
    EXPECT_EQ(changes, 1);
    stage->Time().SetScale(1);
    stage.Wait(1);
    EXPECT_EQ(changes, 2) << "a rotation that a freeze cut short starts again, once";
    EXPECT_EQ(stage.Rt("header").Height(), 110);
    EXPECT_EQ(stage.Display().MainCamera().PixelRect(), (Rect{60, 0, 600, 960}));
}

TEST(DisplayHandler, FollowsAWindowAtOnceEvenInAFrozenGame) {
    UiStage stage(Items);
    stage.Object("logo").Destroy();
    stage->Time().SetScale(0);
    stage.Step();

    stage->ResizeScreen(1000, 480);
    // No frame passes after the resize. Canvas positions count from the screen's left edge, bars
    // included: 1920 / 480 = 4 units per pixel turns 500 into 2000.
    EXPECT_THAT(stage.Display().ScreenPosToCanvasPosImpl({500, 480}), IsAt(2000, 1920));
    const Loom::Picture wide = stage.Capture();
    EXPECT_EQ(wide.At(349, 240).R, 0);
    EXPECT_EQ(wide.At(350, 240).R, 0xf0);
    EXPECT_EQ(wide.At(650, 240).R, 0);

    stage->ResizeScreen(360, 800);
    EXPECT_FALSE(stage.Object("bars").IsActive());
    EXPECT_NEAR(stage.Display().MainCamera().OrthoSize(), 12, 0.01);
    EXPECT_THAT(stage.Rt("header").Size(), IsAt(1080, 210));
}

TEST(DisplayHandler, ConvertsPositionsBetweenSideBars) {
    UiStage stage(R"({"name": "box", "position": [100, 200], "CanvasRect": {"_size": [40, 60], "_pivot": [1, 0]}})",
                  Screen(1536, 960));
    const DisplayHandler& display = stage.Display();

    // The press is 50 pixels right of and 100 above the centre (768, 480), which makes 100 and 200
    // canvas units, or 1 and 2 world units.
    stage.Press({818, 580});
    EXPECT_THAT(display.CursorToWorldPos(), IsAt(1, 2));
    EXPECT_THAT(display.CursorToCanvasPos(), IsAt(1636, 1160));
    EXPECT_THAT(display.WorldPosToCanvasPos({1, 2}), IsAt(100, 200));
    // A point outside the picture is clamped to the picture's edge.
    EXPECT_THAT(display.ScreenPosToWorldPos({5, 2000}), IsAt(-6, 9.6f));

    const Loom::CanvasRect& box = stage.Rt("box");
    EXPECT_THAT(display.GetRtPosOnMainCanvas(box, {0.5f, 0.5f}, {0.5f, 0.5f}), IsAt(80, 230));
    // Counted from the screen's corner, the box covers 1596 to 1636 across and 1160 to 1220 up.
    // Its lower edges belong to it, its upper edges do not.
    EXPECT_TRUE(display.IsCanvasPosInRt({1596, 1160}, box));
    EXPECT_FALSE(display.IsCanvasPosInRt({1636, 1160}, box));
    EXPECT_FALSE(display.IsCanvasPosInRt({1596, 1220}, box));
}

} // namespace
} // namespace PelluxUiKit
