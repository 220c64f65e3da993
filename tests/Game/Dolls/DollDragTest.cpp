/*
 * Drags dolls between the dorm, the mines, the distributor and the closet with simulated pointer
 * input and compares where they all end up. Most cases are rows of data: levels before, a start, a
 * target and levels after, which Check plays in a fresh game. The tutorial cases go through the
 * same path with restrictions applied between launch and drag. The remaining tests split a drag
 * into Carry and Release to look at the time between them, when a save, a purchase or a location
 * change may happen.
 */
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "Game/Scripts/Features/Tutorial/TutorialService.h"
#include "Game/Scripts/World/Closet/WorldLocCloset.h"
#include "Game/Scripts/World/Dolls/WorldClosetDoll.h"
#include "Game/Scripts/World/Dolls/WorldDormDoll.h"
#include "Game/Scripts/World/Dolls/WorldMineDoll.h"
#include "Game/Scripts/World/Mines/WorldLocMine.h"
#include "support/game/DollsGame.h"

#include <gtest/gtest.h>

namespace Game {

namespace {

// Named places to press or let go at. They are turned into positions by PosOf once a game is
// running, since dolls and slots have no fixed place before that.
enum class ESpot { Dorm0, Dorm1, DormAir, Wood0, Wood1, WoodRock, Stone0, Distributor, Closet, Nowhere };
using enum ESpot;

Vector2 PosOf(const DollsGame& game, ESpot spot) {
    switch (spot) {
    case Dorm0:
    case Dorm1: return game.DormDollPos(spot == Dorm0 ? 0 : 1);
    case DormAir: return game.DormAirPos();
    case Wood0:
    case Wood1: return game.SlotPos(0, spot == Wood0 ? 0 : 1);
    // A point on the mine above its origin, meant to hit the mine rather than one of its slots.
    case WoodRock: return game.Mine(0).GetObject().Position() + Vector2(0, 1.5f);
    case Stone0: return game.SlotPos(1, 0);
    case Distributor: return game.Object("distributor").Position();
    case Closet: return game.Loc().Closet().DollEnterPos();
    // Covers Nowhere, a point where no target takes a doll.
    default: return {4, -1};
    }
}

// One drag and its outcome. Levels are listed as dorm, first mine, second mine and closet. A 0 is
// an empty slot or an empty closet, and leaving the closet out means that it is locked.
struct Drop {
    std::string Name;
    DollLevels Before;
    ESpot From;
    ESpot To;
    /// Nothing when the doll is to go back.
    std::optional<DollLevels> After;
};

// Plays one drop in its own game. The restrictions come after the launch because they refer to
// entities of that game, and before the drag because they decide its result.
void Check(const Drop& drop, const std::function<void(DollsGame&, TutorialService&)>& restrict = {}) {
    SCOPED_TRACE(drop.Name);
    DollsGame game(drop.Before);
    if (restrict)
        restrict(game, game.Service<TutorialService>());
    game.DragInWorld(PosOf(game, drop.From), PosOf(game, drop.To));

    // Without an expected result the levels must equal those before, which is how a returned doll
    // is recognised.
    EXPECT_EQ(game.Dolls(), drop.After.value_or(drop.Before));
    EXPECT_TRUE(game.Ents<DraggedDollComp>().empty());
    // A merge turns two dolls into one, so a view left behind by the consumed doll would show up
    // as a surplus here.
    EXPECT_EQ(game->Scene().FindAll<WorldDollBase>().size(), game.Ents<DollComp>().size());
    for (const QuorEnt ent : game.Ents<DollComp>()) {
        const DollComp& doll = game.Get<DollComp>(ent);
        EXPECT_EQ(doll.View->GetObject().FindInChildren<TextLabel>()->Text(), std::to_string(doll.Lvl));
        // Dolls in the dorm move freely, so an exact position is demanded just of those attached
        // to a mine.
        if (game.Has<MineComp>(doll.AttachTargetEnt)) {
            EXPECT_EQ(doll.ViewAs<WorldMineDoll>()->Position(),
                      game.Get<MineComp>(doll.AttachTargetEnt).View->GetSlotPos(doll.AttachTargetSlotIdx));
        }
    }
    EXPECT_EQ(game.Exceptions(), "");
}

using L = DollLevels;

TEST(DollDrag, ADropMergesMovesSwapsOrReturnsTheDoll) {
    // Six dolls fill the dorm. Level 4 is the top one, so its three copies can't merge.
    const std::vector<int> full{1, 2, 3, 4, 4, 4};
    // Order within the dorm matters. In the swap with a full dorm the level 1 doll leaves the
    // front and the level 2 doll from the slot joins at the end, giving 2, 3, 4, 4, 4, 2. A merge
    // into the full dorm is allowed because it adds no doll: 1 from the slot and 1 in the dorm
    // become a 2 in place.
    const Drop drops[] = {
        {"equal dolls merge", {{1, 1}}, Dorm0, Dorm1, L{{2}}},
        {"unequal ones don't", {{1, 2}}, Dorm0, Dorm1, L{{2, 1}}},
        {"nor those of the top level", {{4, 4}}, Dorm0, Dorm1},
        {"no place takes it", {{1}}, Dorm0, Nowhere},
        {"into a slot", {{2}, {0, 0}}, Dorm0, Wood1, L{{}, {0, 2}}},
        {"onto the mine itself", {{2}, {1, 0, 0}}, Dorm0, WoodRock, L{{}, {1, 2, 0}}},
        {"onto a full mine", {{2}, {1}}, Dorm0, WoodRock},
        {"onto a mine not bought", {{2}}, Dorm0, Stone0},
        {"onto a slot not bought", {{2}}, Dorm0, Wood1, L{{}, {2}}},
        {"merge in a slot", {{2}, {2}}, Dorm0, Wood0, L{{}, {3}}},
        {"swap with the dorm", {{2}, {1}}, Dorm0, Wood0, L{{1}, {2}}},
        {"swap with a full dorm", {full, {2}}, Dorm0, Wood0, L{{2, 3, 4, 4, 4, 2}, {1}}},
        {"swap within a mine", {{}, {1, 2}}, Wood0, Wood1, L{{}, {2, 1}}},
        {"top levels swap", {{}, {4}, {4}}, Wood0, Stone0},
        {"back into its own slot", {{}, {0, 1}}, Wood1, Wood1},
        {"from a slot into the dorm", {{2}, {1}}, Wood0, DormAir, L{{2, 1}}},
        {"into a full dorm", {full, {1}}, Wood0, DormAir},
        {"merge into a full dorm", {full, {1}}, Wood0, Dorm0, L{{2, 2, 3, 4, 4, 4}}},
        {"the distributor finds a slot", {{3}, {1}, {2, 0}}, Dorm0, Distributor, L{{}, {1}, {2, 3}}},
        {"the distributor finds none", {{1}, {1}}, Dorm0, Distributor},
        {"into a locked closet", {{1}}, Dorm0, Closet},
        {"into the closet", {{1}, {0}, {}, 0}, Dorm0, Closet, L{{}, {0}, {}, 1}},
        {"merge in the closet", {{1}, {0}, {}, 1}, Dorm0, Closet, L{{}, {0}, {}, 2}},
        {"swap into the closet", {{}, {0, 1}, {}, 2}, Wood1, Closet, L{{}, {0, 2}, {}, 1}},
        {"swap out of the closet", {{}, {1}, {}, 2}, Closet, Wood0, L{{}, {2}, {}, 1}},
    };
    for (const Drop& drop : drops)
        Check(drop);
}

TEST(DollDrag, TheTutorialAllowsOnlyWhatItNames) {
    // Every target would accept the doll here: an equal doll beside it, free slots in both mines
    // and an open, empty closet. A refusal therefore comes from the tutorial.
    const L before{{1, 1}, {0, 0}, {0}, 0};
    const auto allowing = [](std::function<void(DollsGame&, TutorialService&)> more) {
        // Starts from nothing allowed, frees the first doll and then adds what the case names. The
        // extra step is captured by value because the returned function outlives the call that
        // received it.
        return [more](DollsGame& game, TutorialService& tutorial) {
            tutorial.DisableAllDrag();
            tutorial.AllowDollDrag(game.DormDoll(0));
            more(game, tutorial);
        };
    };
    const auto merge = allowing([](auto& game, auto& tutorial) { tutorial.AllowMergeOnDrag(game.DormDoll(1)); });
    // The named slot has index 1, so slot 0 stays free as a tempting wrong choice.
    const auto slot =
        allowing([](auto& game, auto& tutorial) { tutorial.DisableDragToMinesExcept(game.Mine(0).Ent(), 1); });
    const auto distributor = allowing([](auto&, auto& tutorial) { tutorial.DisableDragToMinesExceptDistributor(); });

    Check({"the named merge", before, Dorm0, Dorm1, L{{2}, {0, 0}, {0}, 0}}, merge);
    Check({"the named slot", before, Dorm0, Wood1, L{{1}, {0, 1}, {0}, 0}}, slot);
    Check({"onto the named mine itself", {{1, 1}, {1, 0}, {0}, 0}, Dorm0, WoodRock, L{{1}, {1, 1}, {0}, 0}}, slot);
    // Slot 0 is free and comes first, yet the doll has to land in the named slot 1.
    Check({"onto the named mine, whose first free slot is another", before, Dorm0, WoodRock, L{{1}, {0, 1}, {0}, 0}},
          slot);
    // Slot 0 is free, but the named slot is not, so the doll goes back instead of taking another.
    Check({"onto the named mine, whose named slot is taken", {{1, 1}, {0, 1}, {0}, 0}, Dorm0, WoodRock}, slot);
    Check({"the named distributor", before, Dorm0, Distributor, L{{1}, {1, 0}, {0}, 0}}, distributor);
    Check({"another doll", before, Dorm1, Wood1}, slot);
    for (const ESpot to : {Dorm1, Wood0, Stone0, Distributor, Closet})
        Check({"another target", before, Dorm0, to}, slot);
}

TEST(DollDrag, TheNearestDollIsLiftedFollowsThePointerAndFallsWhereItIsLetGo) {
    DollsGame game({{1, 2}});
    const QuorEnt ent = game.DormDoll(0);
    WorldDollBase& view = game.ViewOf(ent);
    const DrawGroup& group = view.GetObject().GetComponent<DrawGroup>();
    const int standingLayer = group.Layer();
    // The second doll stands 1.25 above the first. A press 0.55 above the first is then 0.70 away
    // from the second, so the first is the nearer one and must be lifted.
    game.ViewOf(game.DormDoll(1)).GetObject().SetPosition(view.Position() + Vector2(0, 1.25f));

    game.Carry(view.Position() + Vector2(0, 0.55f), game.DormAirPos());
    game.Wait(1);
    EXPECT_LT(Distance(view.Position(), game.DormAirPos()), 0.05f);
    EXPECT_EQ(view.GetObject().Rotation(), 0);
    EXPECT_GT(group.Layer(), standingLayer);
    // A carried doll isn't counted in the dorm, though its place is still kept for it.
    EXPECT_EQ(game.Text("dorm/counter"), "1/6");

    game.Release();
    // The doll keeps its view through the drag. The checks below read the old reference, so they
    // make sense only if this holds.
    ASSERT_EQ(&game.ViewOf(ent), &view);
    EXPECT_LT(Distance(view.Position(), game.DormAirPos()), 0.05f);
    EXPECT_EQ(group.Layer(), standingLayer);
    EXPECT_EQ(game.Text("dorm/counter"), "2/6");
    game.Settle();
    // Letting go leaves the doll in the air at first. It has to fall by more than 1 once things
    // come to rest.
    EXPECT_LT(view.Position().y, game.DormAirPos().y - 1);
}

TEST(DollDrag, ADollInTheHandIsSavedInThePlaceItCameFrom) {
    const L dolls{{1}, {0, 2}, {}, 3};
    for (const ESpot from : {Dorm0, Wood1, Closet}) {
        DollsGame game(dolls);
        game.Carry(PosOf(game, from), PosOf(game, Nowhere));
        // Makes sure that a drag is under way. If the press had missed, the levels would survive
        // the relaunch without proving anything.
        ASSERT_EQ(game.Ents<DraggedDollComp>().size(), 1u);
        game.Relaunch();
        EXPECT_EQ(game.Dolls(), dolls);
    }
}

TEST(DollDrag, BuyingDuringADragLeavesRoomForTheDollToComeBack) {
    DollsGame game({{1, 2, 3, 4}}, 1e4f);
    game.Carry(game.DormDollPos(0), PosOf(game, Nowhere));
    // With one of four dolls in the hand the dorm shows three. The batch purchase has money for
    // more but may add just two, since 3 + 2 + 1 fills the six places. A third would leave none
    // for the carried doll.
    game.Write<DormPurchaseDollCmd>().Set(true);
    game.Step();
    game.Release();
    EXPECT_EQ(game.Dolls().Dorm.size(), 6u);
}

TEST(DollDrag, ALocationChangeEndsTheDragAndFreesTheCamera) {
    DollsGame game({{1}});
    game.Carry(game.DormDollPos(0), game.DormAirPos());
    game.Write<LocChangeCmd>();
    game.Step(2);
    // The dolls vanished with the old location, so the pointer is let go with nothing left to
    // drop. That must not throw.
    game.Release();
    EXPECT_TRUE(game->Scene().FindAll<WorldDollBase>().empty());
    EXPECT_EQ(game.Exceptions(), "");

    const float cameraY = game.Object("camera").Position().y;
    // A drag that was never closed would keep hold of the pointer, and the camera would not follow
    // this one.
    game.Drag({270, 500}, {270, 200});
    EXPECT_GT(game.Object("camera").Position().y, cameraY + 1);
}

} // namespace

} // namespace Game
