/*
 * Checks where canvas elements end up when parents, screens and viewports change size. Scenes are
 * loaded from JSON, elements are looked up with RectAt, and Box turns their world bounds into a
 * short text that can be compared with a literal. The rect tests read results straight after a
 * change, while the canvas and grid tests run a frame first.
 */
#include "engine/Canvas/CanvasGrid.h"
#include "engine/Canvas/CanvasRect.h"
#include "engine/Render/Camera.h"
#include "support/TestEngine.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

using namespace Loom;

CanvasRect& RectAt(SceneObject& root, std::string_view path) {
    return root.Find(path)->GetComponent<CanvasRect>();
}

/// "left,bottom widthxheight" in the world, to a tenth.
std::string Box(const CanvasRect& rect) {
    const Rect box = rect.WorldBounds();
    // Adding 0 turns a negative zero into a plain one, which would otherwise be printed as "-0".
    const auto round = [](float value) { return std::round(value * 10) / 10 + 0.f; };
    return fmt::format("{},{} {}x{}", round(box.X), round(box.Y), round(box.Width), round(box.Height));
}

// Each element is placed by its anchor on the parent, its position (5, -3) and its pivot. For the
// first case that is (100, 50) + (5, -3) - (20, 10) = (85, 37). On a stretched axis the size is
// added to the parent's: 200 - 20 = 180.
TEST(CanvasRect, AuthoredAnchorsPlaceAnElementAndFollowItsParent) {
    const struct {
        const char* Fields;
        const char* Before;
        const char* After;
    } cases[] = {
        {R"("_size": [40, 20])", "85,37 40x20", "185,87 40x20"},
        {R"("_size": [40, 20], "_anchor": 1, "_pivot": 1)", "165,77 40x20", "365,177 40x20"},
        {R"("_size": -20, "_stretch": "Both")", "15,7 180x80", "15,7 380x180"},
        {R"("_size": [0, 20], "_stretch": "X", "_anchor": 1, "_pivot": [0.5, 1])", "5,77 200x20", "5,177 400x20"},
        {R"("_anchorMin": [0.5, 0], "_anchorMax": [1, 0.5], "_pivot": 0)", "105,-3 100x50", "205,-3 200x100"},
    };
    Testing::TestEngine engine;
    for (const auto& [fields, before, after] : cases) {
        // The item is inactive and sits below a stretched element, so a resize of the root has to
        // pass through a level and reach objects that are switched off. Doubled braces are fmt's
        // way to write a single one.
        SceneObject& root = engine.Load(fmt::format(R"({{ "CanvasRect": {{ "_size": [200, 100], "_pivot": 0 }},
            "children": [ {{ "CanvasRect": {{ "_stretch": "Both" }}, "children": [
                {{ "name": "item", "active": false, "position": [5, -3], "CanvasRect": {{ {} }} }} ] }} ] }})",
                                                    fields));
        EXPECT_EQ(Box(RectAt(root, "item")), before) << fields;
        root.GetComponent<CanvasRect>().SetSizeDelta({400, 200});
        EXPECT_EQ(Box(RectAt(root, "item")), after) << fields;
        EXPECT_EQ(RectAt(root, "item").AnchoredPosition(), Vector2(5, -3)) << fields;
    }
}

TEST(CanvasRect, MovingTheObjectMovesTheAnchoredPosition) {
    Testing::TestEngine engine;
    SceneObject& root = engine.Load(R"({ "CanvasRect": { "_size": 1000 }, "children": [
        { "name": "item", "CanvasRect": { "_anchor": 1 } } ] })");
    CanvasRect& item = RectAt(root, "item");

    item.SetAnchoredPosition({0.1f, 0.2f});
    // The comparison is exact on purpose: 500 + 0.1 - 500 in floats does not give 0.1 back, so the
    // value can't be recomputed from the object's position.
    EXPECT_EQ(item.AnchoredPosition(), Vector2(0.1f, 0.2f));

    item.GetObject().SetPosition({400, 300});
    // The anchor is the parent's upper right corner at (500, 500), and (400, 300) lies (-100,
    // -200) from it. Widening the parent to 2000 moves the corner to (1000, 500) and the item to
    // (900, 300).
    EXPECT_EQ(item.AnchoredPosition(), Vector2(-100, -200));
    root.GetComponent<CanvasRect>().SetSizeDelta({2000, 1000});
    EXPECT_EQ(item.GetObject().Position(), Vector2(900, 300));
}

TEST(Canvas, AScreenCanvasSpansTheScreenButKeepsItsChildrenInTheViewport) {
    Testing::TestEngine engine;
    SceneObject& root = engine.Load(R"({ "children": [
        { "name": "canvas", "Canvas": { "_isScreenSpace": true }, "children": [
            { "name": "bar", "CanvasRect": { "_size": [0, 200], "_stretch": "X", "_anchor": 1, "_pivot": 1 } } ] },
        { "Camera": {} } ] })");
    // The canvas keeps the screen's shape and is at least 1080 x 1920. For 600 x 960 the smaller
    // of 600 / 1080 and 960 / 1920 is 0.5, which gives 1200 x 1920. In the last case the canvas
    // spans all 1200 pixels, but the bar keeps to the viewport from 300 to 900.
    const struct {
        int Width;
        int Height;
        Rect Viewport;
        Vector2 CanvasSize;
        const char* Bar;
    } cases[] = {
        {540, 960, {0, 0, 1, 1}, {1080, 1920}, "0,860 540x100"},
        {1080, 2400, {0, 0, 1, 1}, {1080, 2400}, "0,2200 1080x200"},
        {600, 960, {0, 0, 1, 1}, {1200, 1920}, "0,860 600x100"},
        {1200, 960, {0.25f, 0, 0.5f, 1}, {2400, 1920}, "300,860 600x100"},
    };
    for (const auto& [width, height, viewport, canvasSize, bar] : cases) {
        engine->Device().ScreenWidth = width;
        engine->Device().ScreenHeight = height;
        root.FindInChildren<Camera>()->SetViewport(viewport);
        engine.Step();

        const CanvasRect& canvas = RectAt(root, "canvas");
        EXPECT_EQ(canvas.SizeDelta(), canvasSize);
        EXPECT_EQ(canvas.WorldToLocal({0, 0}), -canvasSize / 2.f);
        EXPECT_EQ(Box(RectAt(root, "bar")), bar);
    }
}

TEST(CanvasGrid, FillsRowsWithItsActiveChildren) {
    Testing::TestEngine engine;
    SceneObject& root = engine.Load(R"({ "CanvasRect": { "_size": [410, 500], "_pivot": [0, 1] },
        "CanvasGrid": { "_spacing": 10 }, "children": [
            { "name": "a" }, { "active": false }, { "name": "b", "CanvasRect": { "_pivot": 0 } } ] })");
    // Two cells and a gap, 200 + 10 + 200, fill the width of 410 exactly, so c starts the second
    // row at -100 - 10 - 100 = -210. The inactive child takes no cell, and b's own pivot makes no
    // difference.
    root.GetComponent<CanvasGrid>().SetCellSize({200, 100});
    root.CreateChild("c");
    engine.Step();
    EXPECT_EQ(Box(RectAt(root, "a")), "0,-100 200x100");
    EXPECT_EQ(Box(RectAt(root, "b")), "210,-100 200x100");
    EXPECT_EQ(Box(RectAt(root, "c")), "0,-210 200x100");
}

} // namespace
