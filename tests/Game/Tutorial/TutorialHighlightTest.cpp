/*
 * Brings the tutorial overlay and its highlights up by hand, without running any tutorial step,
 * and checks what takes presses and what is drawn above what. A highlight lifts a button or a doll
 * to the "Tutorial" layer, and taking it off has to leave the object as the game wants it at that
 * moment. Each test builds its own game, so no state passes between them.
 */
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/World/Dolls/WorldDormDoll.h"
#include "Game/Scripts/World/Dorm/WorldLocDorm.h"
#include "Game/Scripts/World/Tutorial/WorldTutorialOverlay.h"
#include "support/game/DollsGame.h"

#include <gtest/gtest.h>

namespace Game {

namespace {

int Layer(const GameDriver& game, std::string_view name) {
    return SortingLayer::Named(game->Assets(), name);
}

TEST(TutorialHighlight, OnlyAHighlightedButtonTakesPressesThroughTheOverlay) {
    DollsGame game;
    UiTutorialElement& button = game.Loc().Dorm().UI().TutorialPurchaseSingleBtn();
    const auto dollsAfterTaps = [&] {
        game.TapOn("buy_one");
        game.TapOn("buy_max");
        return game.Dolls().Dorm.size();
    };
    game.Ctx().World().Tutorial().Show();
    EXPECT_EQ(dollsAfterTaps(), 0u);

    button.Highlight(Layer(game, "Tutorial"));
    // A repeated highlight must not pile up: the single UnHighlight below has to undo both calls.
    button.Highlight(Layer(game, "Tutorial"));
    EXPECT_EQ(dollsAfterTaps(), 1u);
    button.UnHighlight();
    EXPECT_EQ(dollsAfterTaps(), 1u);

    game.Ctx().World().Tutorial().Hide();
    EXPECT_EQ(dollsAfterTaps(), 6u);
}

TEST(TutorialHighlight, AFingerPulsesAndIsLeftAtItsFullSize) {
    DollsGame game;
    UiTutorialElement& button = game.Loc().Dorm().UI().TutorialPurchaseSingleBtn();
    const SceneObject& finger = game.Object("buy_one/finger");
    button.Highlight(Layer(game, "Tutorial"));
    game.Wait(2.1);
    EXPECT_TRUE(finger.IsActive());
    EXPECT_NEAR(finger.LocalScale().x, 0.8, 0.02);

    button.UnHighlight();
    game.Wait(0.5);
    EXPECT_FALSE(finger.IsActive());
    // The finger was at about 0.8 in mid-pulse, so ending the highlight has to restore its scale
    // as well as hide it.
    EXPECT_EQ(finger.LocalScale(), Vector2(1));
}

TEST(TutorialHighlight, ADollStaysAboveTheOverlayAndEndsOnTheLayerTheGameGaveItLast) {
    DollsGame game({{1}});
    WorldDormDoll& doll = *game.Get<DollComp>(game.DormDoll(0)).ViewAs<WorldDormDoll>();
    const DrawGroup& group = doll.GO().GetComponent<DrawGroup>();
    const int lifted = Layer(game, "Tutorial");

    doll.Tutorial().Highlight(lifted);
    // The game moves the doll to another layer while it is lifted. The move must not show yet, but
    // must not be lost either: UnHighlight ends on "Drag", not on the layer from before the
    // highlight.
    doll.OnDragBegin();
    game.Step();
    EXPECT_EQ(group.Layer(), lifted);
    doll.Tutorial().UnHighlight();
    EXPECT_EQ(group.Layer(), Layer(game, "Drag"));

    doll.Tutorial().Highlight(lifted);
    doll.OnDragEnd();
    doll.Tutorial().UnHighlight();
    EXPECT_EQ(group.Layer(), Layer(game, "Figures"));
}

TEST(TutorialHighlight, TheHandGoesThereAndBackOnceOrUntilTheOverlayHides) {
    GameDriver game;
    WorldTutorialOverlay& overlay = game.Ctx().World().Tutorial();
    const SceneObject& hand = game.Object("tutorial/hand");
    const Vector2 from(1, -14), to(-3, -8);
    overlay.Show();
    overlay.PlayDragAnim(from, to, false);
    EXPECT_TRUE(game.WaitUntil([&] { return IsNear(hand.Position(), to); }));
    EXPECT_TRUE(game.WaitUntil([&] { return !overlay.IsDragAnimPlaying(); }));
    EXPECT_EQ(hand.Position(), from);

    overlay.PlayDragAnim(from, to, true);
    game.Wait(5);
    EXPECT_TRUE(overlay.IsDragAnimPlaying());
    // A looping drag has no end of its own, so hiding the overlay must stop it, and showing the
    // overlay again must not bring it back.
    overlay.Hide();
    overlay.Show();
    EXPECT_FALSE(overlay.IsDragAnimPlaying());
    EXPECT_FALSE(hand.IsActiveInScene());
}

} // namespace

} // namespace Game
