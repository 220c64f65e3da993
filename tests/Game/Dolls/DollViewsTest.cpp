/*
 * Checks what dolls and the health bar look like for given levels, without playing the game around
 * them. Dolls are spawned straight from the world's pool, and their worn parts are compared with
 * one another rather than with fixed names, so the tests survive a change of artwork. The health
 * bar is loaded alone into a bare test engine.
 */
#include "Game/Scripts/Configs/ConfigDoll.h"
#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/World/Dolls/WorldBarrackDoll.h"
#include "Game/Scripts/World/Dolls/WorldClosetDoll.h"
#include "Game/Scripts/World/Dolls/WorldDollsPool.h"
#include "support/game/DollsGame.h"

#include <gtest/gtest.h>

namespace Game {

namespace {

TEST(DollViews, ALevelBeyondTheSkinsWearsTheLastAndShowsItsOwnNumber) {
    GameDriver game;
    // The pair ends up in the object's name, "world_closet_doll_3-7", by which the label and the
    // disc are looked up below.
    WorldClosetDoll& view = game.Ctx().World().Dolls().SpawnDollCloset({3, 7}, {});
    view.SetLvl(9);
    const auto ninth = Worn(view);
    view.SetLvl(10);
    const auto last = Worn(view);
    view.SetLvl(12);

    // Level 10 has the last skin: it differs from 9, and 12 looks the same. The label still says
    // 12, while the disc keeps the colour of level 10.
    EXPECT_NE(last, ninth);
    EXPECT_EQ(Worn(view), last);
    EXPECT_EQ(game.Text("world_closet_doll_3-7"), "12");
    EXPECT_EQ(game.Object("world_closet_doll_3-7/disc").GetComponent<CanvasImage>().GetColor(),
              game.Ctx().Configs().Doll->GetLvlBgColor(10));
}

TEST(DollViews, ABarrackDollWearsItsLevelArmorAndWeapon) {
    GameDriver game;
    const ConfigLoc& loc = game.Service<LocService>().Loc();
    WorldBarrackDoll& view = game.Ctx().World().Dolls().SpawnDollBarrack({}, {});
    // Dresses the same view again on each call, so leftovers from the previous outfit would show
    // in the result.
    const auto wornWith = [&](int lvl, int armorIdx, int weaponIdx) {
        view.SetEquip(lvl, At(loc.EquipArmors, armorIdx), At(loc.EquipWeapons, weaponIdx));
        return Worn(view);
    };
    const auto first = wornWith(1, 0, 0);
    // One input changes at a time against the first outfit, so each of the three must have an
    // effect of its own. Returning to the first values must restore the first look.
    EXPECT_NE(wornWith(2, 0, 0), first);
    EXPECT_NE(wornWith(1, 1, 0), first);
    EXPECT_NE(wornWith(1, 0, 1), first);
    EXPECT_EQ(wornWith(1, 0, 0), first);
}

TEST(WorldHealthBar, HasASegmentALevelAndFillsFromTheLeft) {
    Testing::TestEngine engine;
    // The track is set to a width of 2, running from -1 to 1, which makes the expected positions
    // easy to work out.
    SceneObject& object = engine.Load(
        R"({"template": "battle/health_bar", "overrides": {"track": {"SpriteView": {"_size": [2, 0.1]}}}})");
    auto& bar = object.GetComponent<WorldHealthBar>();
    // Skips inactive separators, as the bar hides those it doesn't need.
    const auto separatorsAt = [&](int lvl) {
        bar.SetLvl(lvl);
        std::vector<float> xs;
        for (const auto& child : object.Children())
            if (child->Name() == "separator" && child->IsActive())
                xs.push_back(child->LocalPosition().x);
        return xs;
    };
    // Four levels make four segments of 0.5, divided at -0.5, 0 and 0.5. In general there is one
    // separator fewer than levels.
    EXPECT_EQ(separatorsAt(4), (std::vector{-0.5f, 0.f, 0.5f}));
    const std::size_t childCount = object.Children().size();
    EXPECT_EQ(separatorsAt(2), std::vector{0.f});
    EXPECT_TRUE(separatorsAt(1).empty());
    // Going down to fewer levels removes no children, so the hidden separators remain available
    // for a later rise.
    EXPECT_EQ(object.Children().size(), childCount);

    bar.SetRatio(0.5f);
    const Rect filled = object.Find("filler")->GetComponent<SpriteView>().Bounds();
    // At half health the left edge stays at -1 and the width shrinks from 2 to 1.
    EXPECT_FLOAT_EQ(filled.X, -1);
    EXPECT_FLOAT_EQ(filled.Width, 1);
}

} // namespace

} // namespace Game
