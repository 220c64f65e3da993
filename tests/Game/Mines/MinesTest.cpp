/*
 * Plays the mines through a whole game: buying slots, unlocking a mine, earning over time and
 * dragging dolls, plus the hints that float up with the earnings. A DollsGame is set up with the
 * doll levels in the dorm and in the mines' slots, where 0 is an empty slot. The tests then send
 * commands or move the pointer, let game time pass, and compare the money with what the scene
 * shows. The waits lie just before and just after the moment something is due, so changed timings
 * in the game's data need changed waits here.
 */
#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/Res/ResService.h"
#include "Game/Scripts/World/Hints/WorldMinesHints.h"
#include "Game/Scripts/World/Hints/WorldMsHints.h"
#include "Game/Scripts/World/Mines/WorldLocMine.h"
#include "support/game/DollsGame.h"

#include <gtest/gtest.h>

namespace Game {

namespace {

// The index is a place in the location's own list of resource types, so the same number can mean
// another resource elsewhere.
int ResCount(const GameDriver& game, int idx) {
    const auto& res = game.Service<ResService>();
    return res.GetCount(At(res.ResTypesOnLoc(), idx));
}

// Hints that have vanished may still be in the scene, waiting to be launched again. They are
// dropped here, so that an empty result means that none is on screen.
template <class Hint>
std::vector<Ref<Hint>> ShownHints(const GameDriver& game) {
    std::vector<Ref<Hint>> hints = game->Scene().FindAll<Hint>();
    std::erase_if(hints, [](const Ref<Hint>& hint) { return !hint->IsLive(); });
    return hints;
}

TEST(Mines, ALevelIsSoldOnlyFromItsWaveOnAndForItsPrice) {
    const struct {
        std::vector<int> Wood;
        float Ms;
        int WaveIdx;
        bool IsOffered;
        float Paid;
    } cases[] = {{{0}, 30, 1, true, 30},
                 {{0}, 29, 1, true, 0},
                 {{0, 0}, 100, 1, false, 0},
                 {{0, 0}, 100, 2, true, 100},
                 {{0, 0, 0}, 1000, 3, false, 0}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Wood.size() << " slots, " << test.Ms << " in wave " << test.WaveIdx);
        DollsGame game({.Wood = test.Wood}, test.Ms, test.WaveIdx);
        EXPECT_EQ(game.IsShown("mine_0/upgrade"), test.IsOffered);
        if (test.IsOffered) {
            EXPECT_EQ(game.SpriteOf("mine_0/upgrade"), test.Paid > 0 ? "ui/button_green" : "ui/button_grey");
        }

        // The command is sent even when the button is hidden or grey, so the purchase itself has
        // to refuse and not just the button.
        game.Write<MineLvlPurchaseCmd>().Set(game.Mine(0).Ent());
        game.Step();
        EXPECT_EQ(game.Ms(), test.Ms - test.Paid);
        // The comparison adds 1 when the purchase went through, which is the slot just bought.
        EXPECT_EQ(game.Text("mine_0/counter"), "0/" + std::to_string(test.Wood.size() + (test.Paid > 0)));
        EXPECT_EQ(game.Exceptions(), "");
    }
}

TEST(Mines, AMineIsLockedUntilItsWaveAndThenBoughtWithItsButton) {
    DollsGame game({}, 250, 2);
    EXPECT_EQ(game.SpriteOf("mine_2"), "mines/locked");
    EXPECT_EQ(game.Text("mine_2/req_wave"), "Wave 3");
    EXPECT_FALSE(game.IsShown("mine_2/upgrade"));

    game.Model().Battle->WaveIdx = 3;
    // The wave was changed by hand in the model, so the event that announces a passed wave has to
    // be written by hand as well, before the step that brings the view up to date.
    game.Write<BattleWavePassedEv>();
    game.Step();
    EXPECT_EQ(game.SpriteOf("mine_2"), "mines/amber");
    EXPECT_FALSE(game.IsShown("mine_2/req_wave"));
    EXPECT_FALSE(game.IsShown("mine_2/slot_0"));
    EXPECT_EQ(game.Text("mine_2/upgrade"), "200");

    // Read just before the tap, so that the check measures the price alone.
    const float ms = game.Ms();
    game.TapOn("mine_2/upgrade");
    EXPECT_EQ(game.Ms(), ms - 200);
    EXPECT_TRUE(game.IsShown("mine_2/slot_0"));
    EXPECT_FALSE(game.IsShown("mine_2/upgrade"));
}

TEST(Mines, ADollEarnsItsMinesResourceEveryIntervalAndAMergeRestartsItsTimer) {
    DollsGame game({.Dorm{2, 2}, .Stone{0}}, 0);
    game.DragInWorld(game.DormDollPos(0), game.SlotPos(1, 0));
    // The interval is 2 seconds: nothing has come after 1.9, and the first pay is there after 2.1.
    // A level 2 doll brings 2 stone, at 5 money each.
    game.Wait(1.9);
    EXPECT_EQ(game.Ms(), 0);
    game.Wait(0.2);
    EXPECT_EQ(game.Ms(), 10);
    const auto hints = ShownHints<WorldMineHint>(game);
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0]->GetObject().Position().x, game.SlotPos(1, 0).x);
    EXPECT_EQ(hints[0]->GetObject().Find("res")->GetComponent<CanvasImage>().GetSprite()->AssetName(),
              "resources/stone");
    // This makes 5.1 seconds, so the second pay came at 4 and the third is due in 0.9.
    game.Wait(3);
    EXPECT_EQ(game.Ms(), 20);

    // The remaining doll, also of level 2, merges with the one in the slot into level 3. Had the
    // old timer run on, pay would come within the next 1.9 seconds. It comes after 2 instead, and
    // brings 3 * 5 = 15.
    game.DragInWorld(game.DormDollPos(0), game.SlotPos(1, 0));
    game.Wait(1.9);
    EXPECT_EQ(game.Ms(), 20);
    game.Wait(0.2);
    EXPECT_EQ(game.Ms(), 35);

    // The doll is held in the air for longer than an interval and earns nothing.
    game.Carry(game.SlotPos(1, 0), game.DormAirPos());
    game.Wait(3);
    EXPECT_EQ(game.Ms(), 35);
    EXPECT_EQ(ResCount(game, 0), 0);
    // Two pays at level 2 and one at level 3. Times 5, these 7 stone are the 35 money above.
    EXPECT_EQ(ResCount(game, 1), 2 + 2 + 3);
}

TEST(Mines, FreeSlotsAndTheDistributorLightUpDuringADrag) {
    DollsGame game({{3}, {1, 2}});
    // A doll from the dorm does not call up the distributor, but one lifted out of a mine does.
    game.Carry(game.DormDollPos(0), game.DormAirPos());
    EXPECT_FALSE(game.IsShown("distributor"));
    game.Release();

    game.Carry(game.SlotPos(0, 1), game.DormAirPos());
    EXPECT_TRUE(game.IsShown("distributor"));
    EXPECT_EQ(game.SpriteOf("mine_0/slot_0"), "props/slot_busy");
    // This is the slot the carried doll came from. It counts as free during the drag, while slot_2
    // is not bought yet and stays hidden.
    EXPECT_EQ(game.SpriteOf("mine_0/slot_1"), "props/slot_highlight");
    EXPECT_FALSE(game.IsShown("mine_0/slot_2"));

    game.Release();
    EXPECT_FALSE(game.IsShown("distributor"));
    EXPECT_EQ(game.SpriteOf("mine_0/slot_1"), "props/slot_empty");
    EXPECT_EQ(game.Text("mine_0/counter"), "1/2");
}

TEST(Hints, RiseVanishAndAreUsedAgainAtFullSize) {
    GameDriver game;
    WorldMsHints& hints = game.Ctx().World().MsHints();
    for (int i = 0; i < 3; ++i)
        hints.Launch(5, {});
    const SceneObject& first = ShownHints<WorldMsHint>(game).at(0)->GetObject();
    // Taken before any time passes, so it is the point where a hint launched without an offset
    // begins.
    const Vector2 start = first.Position();
    game.Wait(0.5);
    EXPECT_GT(first.Position().y, start.y);
    game.Wait(1);
    EXPECT_TRUE(ShownHints<WorldMsHint>(game).empty());

    // Counted once all three hints have vanished. If the next launch leaves the count unchanged,
    // it has reused one of them. Its place, scale and text must then be set afresh, or traces of
    // the first flight would show.
    const std::size_t made = hints.GetObject().Children().size();
    hints.Launch(1500, {2, 0});
    const SceneObject& again = ShownHints<WorldMsHint>(game).at(0)->GetObject();
    EXPECT_EQ(hints.GetObject().Children().size(), made);
    EXPECT_EQ(again.Position(), start + Vector2(2, 0));
    EXPECT_EQ(again.LocalScale(), Vector2(1));
    EXPECT_EQ(again.FindInChildren<TextLabel>()->Text(), "1.50k");
}

} // namespace

} // namespace Game
