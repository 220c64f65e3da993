/*
 * Captures frames of screen canvases and checks single pixels on either side of an expected edge,
 * so an edge that is off by a few pixels fails. In both tests one canvas unit is half a pixel.
 */
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace Loom;

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};

TEST(CanvasDrawing, MasksAndSideBarsClipAndFadersMultiply) {
    Testing::TestEngine engine([](EngineSetup& setup) { setup.Device.ScreenWidth = 1200; });
    engine.Load(R"({ "children": [ { "Camera": { "_viewport": [0.25, 0, 0.5, 1] } },
      { "Canvas": { "_isScreenSpace": true }, "children": [
        { "position": [0, 600], "CanvasRect": { "_size": [5000, 100] }, "CanvasImage": {} },
        { "CanvasRect": { "_size": 200 }, "CanvasMask": {}, "CanvasFader": { "_alpha": 0.5 }, "children": [
          { "CanvasRect": { "_size": 400 }, "CanvasImage": {}, "CanvasFader": { "_alpha": 0.5 } } ] } ] } ] })");
    // The viewport covers x 300 to 900 of 1200, which cuts the 2500-pixel image at 300. The mask
    // is 100 pixels wide around x 600 and ends at 650. Both faders apply inside it: 255 * 0.5 *
    // 0.5 is about 64.
    const Picture picture = engine.Capture();
    EXPECT_EQ(picture.At(301, 780), White);
    EXPECT_EQ(picture.At(298, 780), Black);
    EXPECT_NEAR(picture.At(648, 480).R, 64, 2);
    EXPECT_EQ(picture.At(652, 480), Black);
}

TEST(CanvasDrawing, APressedButtonShrinksAroundItsMiddle) {
    Testing::TestEngine engine;
    engine.Load(R"({ "Canvas": { "_isScreenSpace": true }, "CanvasHitTester": {}, "children": [
        { "CanvasRect": { "_size": 400, "_pivot": 0 }, "CanvasImage": {},
          "CanvasButton": { "_transition": "None", "_pressScale": 0.5 } } ] })");
    // With its pivot at 0 the button spans 270..470 by 480..680 and its middle is x 370. At half
    // size it spans 320..420, whereas shrinking around the pivot would give 270..370. The
    // transition is None so that a pressed button stays pure white.
    EXPECT_EQ(engine.Capture().At(318, 580), White);

    engine.Press({300, 500});
    engine.Wait(1);
    const Picture picture = engine.Capture();
    EXPECT_EQ(picture.At(318, 580), Black);
    EXPECT_EQ(picture.At(322, 580), White);
    EXPECT_EQ(picture.At(418, 580), White);
    EXPECT_EQ(picture.At(422, 580), Black);
}

} // namespace
