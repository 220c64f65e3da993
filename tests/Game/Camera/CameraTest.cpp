/*
 * Moves the world camera by commands, fingers and window changes, and checks where the edges of
 * its view come to rest. The view may travel between two borders, at -18 and 18, and its
 * horizontal centre stays at 0. Most checks compare the lower or upper edge of the view, not its
 * centre, because the centre's position depends on the window's height.
 */
#include "Game/Scripts/Features/Camera/CameraEntries.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/World/Camera/WorldCameraMover.h"
#include "Game/Scripts/World/Dolls/WorldDollBase.h"
#include "support/game/GameDriver.h"
#include "uikit/Display/DisplayHandler.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

constexpr float Border = 18;
constexpr float Tolerance = 0.01f;
// Turns finger travel into camera travel: 100 pixels are 2 units.
constexpr float PixelsPerUnit = 50;
/// Bare ground at the bottom border, and no button at the top one.
constexpr Vector2 Ground{270, 620};

class WorldCamera : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(game.Exceptions(), ""); }

    Camera& Cam() const { return game.Ctx().DisplayHandler().MainCamera(); }
    Vector2 Pos() const { return Cam().GetObject().Position(); }
    // OrthoSize is half the height of the view, so centre minus size gives the lower edge.
    float Bottom() const { return Pos().y - Cam().OrthoSize(); }
    float Top() const { return Pos().y + Cam().OrthoSize(); }

    GameDriver game;
};

TEST_F(WorldCamera, StartsAtTheBottomAndJumpsWhereTheLastCommandSays) {
    EXPECT_NEAR(Bottom(), -Border, Tolerance);
    // Both commands fall in the same frame and the later one wins. Its target lies outside the
    // borders, so height is clamped to the top one and x stays at 0.
    game.Write<CameraMoveCmd>().SetBotBorder();
    game.Write<CameraMoveCmd>().Set({30, 100});
    game.Step();
    EXPECT_NEAR(Top(), Border, Tolerance);
    EXPECT_NEAR(Pos().x, 0, Tolerance);

    game.Ctx().World().CameraMover().MoveTo({0, 2});
    // MoveTo glides: after 0.1 seconds the camera is still well above its target of 2.
    game.Wait(0.1);
    EXPECT_GT(Pos().y, 3);
    game.Wait(1);
    EXPECT_NEAR(Pos().y, 2, Tolerance);
}

TEST_F(WorldCamera, FollowsTheMeanOfTheFingersVertically) {
    game.Press(Ground);
    game.Move(Ground + Vector2(80, -2 * PixelsPerUnit));
    EXPECT_NEAR(Bottom(), -Border + 2, Tolerance);
    EXPECT_NEAR(Pos().x, 0, Tolerance);

    // With two fingers down, moving one by 100 pixels shifts their mean by 50, which adds 1 unit
    // to the 2 already travelled. Neither the second press nor the lifting of a finger may make
    // the view jump, although both change the mean.
    game.Press({100, 300}, 1);
    game.Move({100, 300 - 2 * PixelsPerUnit}, 1);
    game.Release(1);
    game.Step();
    game.Release();
    game.Wait(1);
    EXPECT_NEAR(Bottom(), -Border + 3, Tolerance);
}

TEST_F(WorldCamera, StandsStillForButtonsThePanelAndDolls) {
    game.RelaunchWith([](ModelGame& model) { model.Dorm->EcsDto = {{1}}; });
    game.Wait(2);
    const SceneObject& doll = game.Get<DollComp>(game.Ents<DollComp>().at(0)).View->GetObject();
    for (const SceneObject* pressed :
         std::array<const SceneObject*, 3>{&game.Object("closet/unlock"), &game.Object("top_panel/money"), &doll}) {
        const Vector2 from = game.ScreenPos(*pressed);
        game.Drag(from, from - Vector2(0, 60));
        EXPECT_NEAR(Bottom(), -Border, Tolerance) << pressed->Name();
    }
    // The same 60 pixels from bare ground do move the view, by about 1.2 units, so the drags above
    // failed because of what was pressed.
    game.Drag(Ground, Ground - Vector2(0, 60));
    EXPECT_GT(Bottom(), -Border + 1);
}

TEST_F(WorldCamera, FlickTravelsToTheOtherViewAndNeverShowsPastTheBackdrop) {
    const Rect backdrop = game.Object("backdrop").GetComponent<SpriteView>().Bounds();
    // From a quarter of the screen in an eighth of a second, to the same in a single frame.
    for (const int frames : {8, 4, 2, 1})
        for (const float direction : {1, -1}) {
            // The drag itself covers 240 pixels, or 4.8 units; the momentum must do the rest.
            // Going up and then down brings the camera back to the bottom for the next frame
            // count.
            game.Drag(Ground, Ground - Vector2(0, 240 * direction), frames);
            // Both edges are tested on every frame, since an overshoot that springs back would not
            // show in the final position.
            for (int i = 0; i < 180; ++i, game.Step())
                ASSERT_TRUE(backdrop.Contains({0, Top()}) && backdrop.Contains({0, Bottom()})) << frames;
            EXPECT_NEAR(direction > 0 ? Top() : Bottom(), direction * Border, Tolerance) << frames;
        }
}

TEST_F(WorldCamera, StaysAtItsBorderWhenTheWindowChangesShape) {
    for (const auto& [width, height] : {std::pair{540, 1260}, {1200, 800}, {540, 960}}) {
        game->ResizeScreen(width, height);
        EXPECT_NEAR(Bottom(), -Border, Tolerance) << width << 'x' << height;
        EXPECT_NEAR(Pos().x, 0, Tolerance);

        game.Write<CameraMoveCmd>().SetTopBorder();
        game.Step();
        EXPECT_NEAR(Top(), Border, Tolerance) << width << 'x' << height;
        // Returns to the bottom, so that the next shape is also tried from there.
        game.Write<CameraMoveCmd>().SetBotBorder();
        game.Step();
    }
}

} // namespace

} // namespace Game
