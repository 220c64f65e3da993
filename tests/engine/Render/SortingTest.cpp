/*
 * Checks what the renderer works out before it draws: the order of drawables, the mapping between
 * world and pixels, sprite bounds and shared material values. Each test loads a small scene from
 * JSON into an engine of its own and compares the results with numbers or names worked out by
 * hand. No picture is captured here.
 */
#include "engine/Assets/DataNode.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/SpriteView.h"
#include "support/TestEngine.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Loom;

/// The names of the drawables' objects, back to front.
std::string Order(TestEngine& engine) {
    // Names are joined without a separator, so scenes that use one-letter names read as a short
    // word.
    std::string names;
    for (const DrawItem& item : engine->Render().SortedDrawables())
        names += item.Source->GetObject().Name();
    return names;
}

TEST(Sorting, GoesByLayerThenOrderThenHeightThenTree) {
    // Each scene is written so that the right order spells "abc", while the tree order or a missed
    // rule spells something else. In the first, "c" has order -9 but still comes last, as its
    // layer outranks the order. In the third, "a" at height 1 lies behind "b" at -1, and "c" at 9
    // is in front of both through its order. In the last, the disabled group no longer holds its
    // children together, so "b" falls between them.
    const std::pair<const char*, const char*> cases[] = {
        {"layers", R"({"name": "c", "SpriteView": {"_layer": "Ui", "_order": -9}}, {"name": "b", "SpriteView": {}},
                      {"name": "a", "SpriteView": {"_layer": "Ground", "_order": 9}})"},
        {"order, then tree, and height only in a y-sorted layer",
         R"({"name": "c", "SpriteView": {"_order": 1}}, {"name": "a", "SpriteView": {}},
            {"name": "b", "position": [0, 5], "SpriteView": {}})"},
        {"lower in front", R"({"name": "b", "position": [0, -1], "SpriteView": {"_layer": "Figures"}},
                              {"name": "c", "position": [0, 9], "SpriteView": {"_layer": "Figures", "_order": 1}},
                              {"name": "a", "position": [0, 1], "SpriteView": {"_layer": "Figures"}})"},
        {"a group is one thing at its own height",
         R"({"name": "c", "position": [0, -1], "SpriteView": {"_layer": "Figures"}},
            {"DrawGroup": {"_layer": "Figures"}, "children": [
              {"name": "b", "position": [0, -5], "SpriteView": {"_layer": "Ui"}}, {"name": "a", "SpriteView": {}}]})"},
        {"an inner group stays inside unless it overrides",
         R"({"name": "b", "SpriteView": {"_layer": "Effects"}}, {"DrawGroup": {}, "children": [
              {"name": "c", "DrawGroup": {"_layer": "Drag", "_isOverridingSorting": true}, "SpriteView": {}},
              {"name": "a", "DrawGroup": {"_layer": "Ui"}, "SpriteView": {}}]})"},
        {"a canvas goes by tree", R"({"Canvas": {}, "children": [{"name": "a", "SpriteView": {"_layer": "Ui"}},
              {"DrawGroup": {"_layer": "Ui"}, "children": [{"name": "c", "SpriteView": {"_order": 1}},
                                                           {"name": "b", "SpriteView": {}}]}]})"},
        {"only what is live", R"({"name": "x", "active": false, "SpriteView": {}},
            {"name": "y", "SpriteView": {"$enabled": false}}, {"name": "b", "SpriteView": {}},
            {"DrawGroup": {"$enabled": false}, "children": [{"name": "c", "SpriteView": {"_order": 1}},
                                                            {"name": "a", "SpriteView": {"_order": -1}}]})"},
    };
    for (const auto& [rule, children] : cases) {
        // A fresh engine for each case, so that drawables of an earlier scene do not join the
        // list.
        TestEngine engine;
        engine.Load(fmt::format(R"({{"children": [{}]}})", children));
        EXPECT_EQ(Order(engine), "abc") << rule;
    }
}

TEST(Sorting, AnUnknownLayerIsReportedWithItsPlace) {
    TestEngine engine;
    // The message must name the field as well as the bad value, so that the author of a scene can
    // find it.
    EXPECT_THAT([&] { engine.Load(R"({"SpriteView": {"_layer": "Sky"}})"); },
                testing::ThrowsMessage<DataError>(testing::ContainsRegex("_layer.*Sky")));
}

TEST(Camera, MapsBetweenWorldAndPixelsInsideItsViewport) {
    TestEngine engine;
    engine->ResizeScreen(1000, 800);
    const auto& camera =
        engine.Load(R"({"position": [1, 2], "Camera": {"_orthoSize": 4, "_viewport": [0.25, 0, 0.5, 1]}})")
            .GetComponent<Camera>();
    // A quarter of 1000 is 250 and half of it is 500, while the height stays at 800. The aspect is
    // that of the viewport, 500 / 800, and not of the screen.
    EXPECT_EQ(camera.PixelRect(), (Rect{250, 0, 500, 800}));
    EXPECT_EQ(camera.Aspect(), 0.625f);
    // The view is 8 units high in 800 pixels, so a unit is 100. The camera's (1, 2) lies at the
    // viewport's centre (500, 400), and (2, 5) is 1 right and 3 up from it: (600, 700). The next
    // line goes the other way from the viewport's lower left corner, 2.5 left and 4 down.
    EXPECT_EQ(camera.WorldToScreen({2, 5}), Vector2(600, 700));
    EXPECT_TRUE(IsNear(camera.ScreenToWorld({250, 0}), {-1.5f, -2}));
}

TEST(SpriteView, HoldsWorldBoundsAroundItsPivotEvenWhenInvisible) {
    TestEngine engine;
    engine.WriteAsset("sprites/post.json", R"({"PixelSize": [100, 200], "Pivot": [0.5, 0]})");
    auto& view =
        engine.Load(R"({"position": [1, 1], "scale": [-2, 1], "SpriteView": {"_sprite": "post", "$enabled": false}})")
            .GetComponent<SpriteView>();
    // The sprite is 1 by 2 units with its pivot at the middle of the bottom edge. The scale of -2
    // mirrors it and doubles its width, yet the bounds keep a positive size: x from 0 to 2, y from
    // 1 to 3.
    EXPECT_EQ(view.Bounds(), (Rect{0, 1, 2, 2}));
    view.SetSize({3, 4});
    EXPECT_EQ(view.Bounds(), (Rect{-2, 1, 6, 4}));
    view.SetSprite({});
    // Without a sprite the pivot is the centre, so the height of 4 spreads from -1 to 3. The size
    // set before is kept.
    EXPECT_EQ(view.Bounds(), (Rect{-2, -1, 6, 4}));
}

TEST(Material, IsSharedByNameUntilCopiedOrOverridden) {
    TestEngine engine;
    const auto views =
        engine
            .Load(R"({"children": [{"SpriteView": {"_material": "shiny"}}, {"SpriteView": {"_material": "shiny"}},
                                      {"SpriteView": {"_material": "shiny"}}, {"SpriteView": {}}]})")
            .FindAllInChildren<SpriteView>();
    const EMaterialFloat flare = MaterialFloatNamed("_FlarePosition");
    views[0]->GetMaterial().SetFloat(flare, 1);
    // The copy is taken between the two changes of the shared material, so it keeps 1 while the
    // second view, still sharing, sees 2. The first view's own value of 3 hides the shared one for
    // that view alone, and the view without a material has no value at all.
    views[2]->UseMaterialCopy();
    views[0]->GetMaterial().SetFloat(flare, 2);
    views[0]->SetFloat(flare, 3);

    EXPECT_EQ(views[0]->Float(flare), 3);
    EXPECT_EQ(views[1]->Float(flare), 2);
    EXPECT_EQ(views[2]->Float(flare), 1);
    EXPECT_EQ(views[3]->Float(flare), std::nullopt);
}

} // namespace
} // namespace Testing
