/*
 * Plays the closet and the barrack through taps, drags and commands, then reads the result from
 * the screen, the model and the snapshot to be saved. A doll put into the bought closet waits
 * until its armour and weapon are open, their joint price can be paid and the barrack has room;
 * then it moves to a barrack slot with that equipment, and from there into battle. Tests usually
 * relaunch the game with an edited model and wait a fraction of a second for the handover. The
 * last one does without the fixture, because it expects a recorded exception.
 */
#include "Game/Scripts/Configs/ConfigTutorial.h"
#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Features/Barrack/BarrackEntries.h"
#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Camera/CameraEntries.h"
#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Dorm/DormEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "Game/Scripts/Features/Money/MoneyService.h"
#include "Game/Scripts/Features/Res/ResService.h"
#include "Game/Scripts/UI/Tutorial/UiTutorialElement.h"
#include "Game/Scripts/World/Barrack/WorldLocBarrack.h"
#include "Game/Scripts/World/Closet/WorldLocCloset.h"
#include "Game/Scripts/World/Dolls/WorldDollBase.h"
#include "Game/Scripts/World/Tutorial/WorldTutorialOverlay.h"
#include "engine/Canvas/CanvasImage.h"
#include "support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The closet costs 50. Felt costs 2 wood, and bark, from wave 2, 3 wood and 1 stone. The twig costs 1 wood, the
// slingshot 2 stone, and the needle, from wave 2, 4 stone. The barrack's slots open at waves 1, 1, 2 and 3.
class Closet : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(game.Exceptions(), ""); }

    /// Starts with a bought closet that holds a doll of this level, and with `edit` applied.
    void Start(std::optional<int> dollLvl, const std::function<void(ModelGame&)>& edit = {}) {
        // The closet is replaced as a whole, which returns its picked items to their defaults. The
        // edit comes afterwards and may change them again.
        game.RelaunchWith([&](ModelGame& model) {
            model.Closet = {.IsUnlocked = true, .EcsDto = ClosetEcsDto{dollLvl}};
            if (edit)
                edit(model);
        });
    }

    // Fills the two slots that are open at wave 1, each entry being level, armour and weapon. The
    // barrack is then full until wave 2.
    static void FillOpenSlots(ModelGame& model) {
        model.Barrack->EcsDto->SlotIdxToDoll = {{{1, "felt", "twig"}}, {{2, "felt", "slingshot"}}, {}, {}};
    }

    void GiveMs(float ms) {
        game.Service<MoneyService>().ChangeMs(ms, ESource::QA, game.Ctx().QuorPools().GetSignalWrite<MsChangedEv>());
        game.Step();
    }

    // Adds to the first resource of the current location, which is wood at the start but not after
    // a change of location. A negative count takes wood away.
    void GiveWood(int count) {
        ResService& res = game.Service<ResService>();
        res.Change(res.ResTypesOnLoc()[0], count, ESource::QA, game.Ctx().QuorPools().GetSignalWrite<ResChangedEv>());
        game.Step();
    }

    void PassWave() {
        // The event must carry the index of the wave just passed, so it is written before the
        // service moves on to the next.
        game.Write<BattleWavePassedEv>().Set(game.Service<BattleService>().WaveIdx());
        game.Service<BattleService>().ToNextWave();
        game.Step();
    }

    bool IsShown(std::string_view path) const { return game.Object(path).IsActiveInScene(); }
    // Reads a fresh snapshot and not the running model, so it tells what a save made now would
    // hold.
    std::optional<int> DollLvl() { return game.Snapshot().Closet->EcsDto->DollLvl; }
    Vector2 DollPos() const { return game.Loc().Closet().DollEnterPos(); }

    /// The labels of the price, in the order of the resources.
    std::vector<Ref<TextLabel>> PriceLabels() const {
        auto labels = game.Object("closet/cost").FindAllInChildren<TextLabel>();
        // Labels that are no longer live can still be found under the price, and would add stale
        // numbers to it.
        std::erase_if(labels, [](const auto& label) { return !label->IsLive(); });
        return labels;
    }

    /// The picked items' pictures and their price: "felt twig 3 0 0".
    std::string Picked() const {
        std::string text;
        for (const char* path : {"closet/armor/item", "closet/weapon/item"}) {
            const std::string& sprite = game.Object(path).GetComponent<CanvasImage>().GetSprite()->AssetName();
            // Keeps what follows the first slash, so "x/felt" gives "felt". A name without a slash
            // stays whole, because npos + 1 is 0.
            text += sprite.substr(sprite.find('/') + 1) + ' ';
        }
        for (const auto& label : PriceLabels())
            text += label->Text() + ' ';
        text.pop_back();
        return text;
    }

    /// The barrack's dolls as they would be saved: "slot: level armor weapon".
    std::vector<std::string> BarrackDolls() {
        std::vector<std::string> dolls;
        const auto& slots = game.Snapshot().Barrack->EcsDto->SlotIdxToDoll;
        // Empty slots are left out but the index is kept, so a gap shows up as a missing number.
        for (int i = 0; i < Count(slots); ++i)
            if (const auto& doll = slots[i])
                dolls.push_back(fmt::format("{}: {} {} {}", i, doll->Lvl, doll->ArmorId, doll->WeaponId));
        return dolls;
    }

    Vector2 DormDollPos(int lvl) const {
        for (const QuorEnt ent : game.Ents<DollComp>())
            if (const DollComp& doll = game.Get<DollComp>(ent); doll.Lvl == lvl && !game.Has<ClosetDollComp>(ent))
                return doll.View->GetObject().Position();
        throw KeyError("no doll of level {}", lvl);
    }

    GameDriver game;
};

TEST_F(Closet, IsBoughtOnceAndOnlyWithEnoughMoney) {
    game.RelaunchWith([](ModelGame& model) { model.Player->Ms = 49; });
    const auto& button = game.Object("closet/unlock").GetComponent<UiButton>();
    EXPECT_EQ(game.Text("closet/unlock"), "50");
    EXPECT_FALSE(button.IsInteractable());
    // The command is sent past the disabled button, to show that the unlocking itself checks the
    // money too.
    game.Write<ClosetUnlockCmd>();
    game.Step();
    EXPECT_FALSE(game.Model().Closet->IsUnlocked);

    // Brings the money to exactly 50, which is enough and leaves 0.
    GiveMs(1);
    game.TapOn("closet/unlock");
    EXPECT_EQ(game.Model().Player->Ms, 0);
    EXPECT_FALSE(IsShown("closet/unlock"));
    EXPECT_FALSE(IsShown("gates_locked"));
    EXPECT_TRUE(IsShown("gates_open"));
    EXPECT_EQ(Picked(), "felt twig 3 0 0");

    GiveMs(100);
    // The closet is already bought, so a second command must not charge for it again.
    game.Write<ClosetUnlockCmd>();
    game.Step();
    EXPECT_EQ(game.Model().Player->Ms, 100);
}

TEST_F(Closet, PickersWrapAndShowThePairsPriceAndLocks) {
    Start({});
    // Every tap builds on the one before, and the price sums both items. Bark with the slingshot
    // is 3 wood and 1 + 2 stone, hence "3 3 0". Stepping back from the first armour or on from the
    // last weapon wraps round, and locked items can be picked and still show their price.
    const std::pair<const char*, const char*> taps[] = {
        {"weapon/next", "felt slingshot 2 2 0"},
        {"armor/prev", "bark_locked slingshot 3 3 0"},
        {"weapon/next", "bark_locked needle_locked 3 5 0"},
        {"weapon/next", "bark_locked twig 4 1 0"},
        {"armor/next", "felt twig 3 0 0"},
        {"weapon/prev", "felt needle_locked 2 4 0"},
    };
    for (const auto& [button, picked] : taps) {
        game.TapOn(button);
        EXPECT_EQ(Picked(), picked);
    }
    EXPECT_FALSE(IsShown("armor/req_wave"));
    EXPECT_TRUE(IsShown("weapon/req_wave"));
    EXPECT_EQ(game.Text("weapon/req_wave"), "Wave 2");

    // Wave 2 opens the needle that is already picked, so its picture and label must change without
    // another tap.
    PassWave();
    EXPECT_EQ(Picked(), "felt needle 2 4 0");
    EXPECT_FALSE(IsShown("weapon/req_wave"));
}

TEST_F(Closet, DollWaitsBesideARockingPriceUntilItIsPaidInFull) {
    // Felt and twig cost 3 wood and no stone, so with 2 wood and 5 stone just the wood label
    // should stand out and rock.
    Start(3, [](ModelGame& model) { model.Player->ResIdToCount = {{"wood", 2}, {"stone", 5}}; });
    game.Wait(0.15);
    const auto labels = PriceLabels();
    const TextLabel &wood = *labels.at(0), &stone = *labels.at(1);
    EXPECT_EQ(DollLvl(), 3);
    EXPECT_NE(wood.GetColor(), stone.GetColor());
    EXPECT_GT(wood.GetObject().LocalScale().x, 1);

    // Now 6 wood are there. The colours agree at once; the doll leaves shortly after and 3 are
    // spent, which makes the 3 checked below.
    GiveWood(4);
    EXPECT_EQ(wood.GetColor(), stone.GetColor());
    game.Wait(0.15);
    EXPECT_EQ(DollLvl(), std::nullopt);
    EXPECT_THAT(BarrackDolls(), ElementsAre("0: 3 felt twig"));
    EXPECT_EQ(game.Model().Player->ResIdToCount, (std::map<std::string, int>{{"wood", 3}, {"stone", 5}}));
    // Exactly the price is left, which is enough.
    EXPECT_EQ(wood.GetColor(), stone.GetColor());
    // The rocking must end exactly in the rest pose, not wherever the swing happened to be.
    EXPECT_EQ(wood.GetObject().LocalScale(), Vector2(1, 1));
    EXPECT_EQ(wood.GetObject().Rotation(), 0);
}

TEST_F(Closet, DollWaitsWhileEitherItemIsLocked) {
    Start(1, [](ModelGame& model) {
        // Plenty of both resources, so a lock is the one thing that can hold the doll back.
        model.Player->ResIdToCount = {{"wood", 99}, {"stone", 99}};
        model.Closet->ArmorIdx = 1;
    });
    game.Wait(0.3);
    // From bark and twig to felt and needle: first the armour is locked, then the weapon.
    game.TapOn("weapon/prev");
    game.TapOn("armor/next");
    game.Wait(0.3);
    EXPECT_THAT(BarrackDolls(), IsEmpty());

    // One step back from the needle is the slingshot, which is open like felt, so the doll leaves.
    game.TapOn("weapon/prev");
    game.Wait(0.15);
    EXPECT_THAT(BarrackDolls(), ElementsAre("0: 1 felt slingshot"));
}

TEST_F(Closet, GatesStayShutUntilTheBarrackHasRoom) {
    Start(3, [](ModelGame& model) {
        // The price is covered exactly, so the lack of room alone keeps the gates shut.
        model.Player->ResIdToCount = {{"wood", 3}};
        FillOpenSlots(model);
    });
    game.Wait(0.3);
    EXPECT_TRUE(IsShown("gates_closed"));
    EXPECT_EQ(DollLvl(), 3);

    PassWave();
    EXPECT_TRUE(IsShown("gates_open"));
    // The doll takes the slot that wave 2 opened, which fills the barrack and shuts the gates
    // again.
    game.Wait(0.15);
    EXPECT_THAT(BarrackDolls(), ElementsAre("0: 1 felt twig", "1: 2 felt slingshot", "2: 3 felt twig"));
    EXPECT_TRUE(IsShown("gates_closed"));
    EXPECT_FALSE(IsShown("gates_open"));
}

TEST_F(Closet, InvitesADraggedDollOnlyWhenEmptyAndMergesWhatIsDroppedIn) {
    Start({}, [](ModelGame& model) { model.Dorm->EcsDto = {{2}}; });
    game.Press(game.ToScreen(DormDollPos(2)));
    EXPECT_TRUE(IsShown("drag_arrow"));
    // Where the tutorial's hand leads.
    game.Move(game.ScreenPos(game.Loc().Closet().TutorialDragArrow()));
    game.Release();
    EXPECT_FALSE(IsShown("drag_arrow"));
    EXPECT_EQ(DollLvl(), 2);

    // The doll dropped before stays in the closet through the relaunch, and the dorm gets another
    // of level 2. The closet is now occupied, so no arrow appears, but dropping an equal doll
    // merges the two into level 3.
    game.RelaunchWith([](ModelGame& model) { model.Dorm->EcsDto = {{2}}; });
    game.Press(game.ToScreen(DormDollPos(2)));
    EXPECT_FALSE(IsShown("drag_arrow"));
    game.Move(game.ToScreen(DollPos()));
    game.Release();
    const DollComp& doll = game.Get<DollComp>(game.Ents<ClosetDollComp>().at(0));
    EXPECT_EQ(doll.View->GetObject().FindInChildren<TextLabel>()->Text(), "3");

    GiveWood(3);
    game.Wait(0.15);
    EXPECT_THAT(BarrackDolls(), ElementsAre("0: 3 felt twig"));
}

TEST_F(Closet, DollInTheHandIsNotEquippedAndIsSavedInTheCloset) {
    Start(2);
    game.Press(game.ToScreen(DollPos()));
    game.Move(game.ToScreen({0, -13}));
    // Wood for felt and twig arrives while the doll is away from its place, and it must not be
    // equipped out of the player's hand.
    GiveWood(3);
    game.Wait(0.3);
    EXPECT_THAT(BarrackDolls(), IsEmpty());

    // Takes the wood back, or the restored doll would be equipped and sent off after the relaunch.
    GiveWood(-3);
    game.Relaunch();
    EXPECT_EQ(DollLvl(), 2);
    // A save made in the middle of a drag must not hold the doll twice.
    EXPECT_EQ(game.Ents<DollComp>().size(), 1u);
}

TEST_F(Closet, HighlightedElementsStillTakeTheirPresses) {
    const int layer = game.Ctx().Configs().Tutorial->SortingLayerId;
    game.Ctx().World().Tutorial().Show();
    game.Loc().Closet().TutorialUnlockBtn().Highlight(layer);
    game.Loc().Closet().TutorialWeapon().Highlight(layer);
    game.TapOn("closet/unlock");
    // The armour's button is not highlighted, so this tap must be swallowed by the overlay. Had it
    // got through, the armour would be bark and not felt.
    game.TapOn("armor/next");
    game.TapOn("weapon/next");
    EXPECT_EQ(Picked(), "felt slingshot 2 2 0");
}

TEST_F(Closet, NewLocationLocksAndEmptiesItAndTheBarrack) {
    Start(2, [](ModelGame& model) {
        model.Closet->WeaponIdx = 1;
        FillOpenSlots(model);
    });
    // Opens the third slot first, so that finding it locked afterwards proves that the new
    // location starts from its first wave.
    PassWave();
    game.Write<LocChangeCmd>();
    game.Step();
    EXPECT_THAT(game.Ents<DollComp>(), IsEmpty());
    EXPECT_THAT(game->Scene().FindAll<WorldDollBase>(), IsEmpty());
    EXPECT_TRUE(IsShown("barrack/slot_1/unlocked"));
    EXPECT_TRUE(IsShown("barrack/slot_2/locked"));
    EXPECT_FALSE(IsShown("send_all"));

    game.TapOn("closet/unlock");
    // Here stone comes before wood.
    EXPECT_EQ(Picked(), "felt twig 0 3 0");
}

using Barrack = Closet;

// Barrack is an alias of the closet's fixture, which gives these tests a suite name of their own
// and the same helpers.
TEST_F(Barrack, OpensSlotsByWaveAndTellsTheWaveOfTheNextOnly) {
    const auto row = [this] {
        std::vector<std::string> slots;
        for (int i = 0; i < 4; ++i) {
            const std::string slot = fmt::format("barrack/slot_{}/", i);
            // The wave label is asked for first, since a slot that shows one is reported by its
            // text; "locked" is left for slots without a label.
            slots.push_back(IsShown(slot + "req_wave") ? game.Text(slot + "req_wave")
                            : IsShown(slot + "locked") ? "locked"
                                                       : "open");
        }
        return slots;
    };
    EXPECT_THAT(row(), ElementsAre("open", "open", "Wave 2", "locked"));
    PassWave();
    EXPECT_THAT(row(), ElementsAre("open", "open", "open", "Wave 3"));
    game.Relaunch();
    EXPECT_THAT(row(), ElementsAre("open", "open", "open", "Wave 3"));
}

TEST_F(Barrack, RestoredDollsCloseRanks) {
    // The doll is saved in slot 1 with slot 0 empty, and on loading it must move up, both in the
    // data and on the screen.
    Start({}, [](ModelGame& model) { model.Barrack->EcsDto->SlotIdxToDoll[1] = {4, "felt", "slingshot"}; });
    EXPECT_THAT(BarrackDolls(), ElementsAre("0: 4 felt slingshot"));
    const DollComp& doll = game.Get<DollComp>(game.Ents<BarrackDollComp>().at(0));
    EXPECT_EQ(doll.View->GetObject().Position(), game.Loc().Barrack().GetSlot(0).DollPos());
}

TEST_F(Barrack, ButtonSendsEveryDollIntoBattleWithItsEquipment) {
    EXPECT_FALSE(IsShown("send_all"));
    Start({}, FillOpenSlots);
    // The camera starts at the bottom border, so it is sent to the top before the button is
    // tapped.
    game.Write<CameraMoveCmd>().SetTopBorder();
    game.Step();
    game.TapOn("send_all");

    std::vector<std::string> weapons;
    for (const QuorEnt ent : game.Ents<BattleDollComp>())
        weapons.push_back(game.Get<BattleDollComp>(ent).Weapon->Id);
    // Different weapons show that each doll took its own equipment along.
    EXPECT_THAT(weapons, ElementsAre("twig", "slingshot"));
    EXPECT_THAT(BarrackDolls(), IsEmpty());
    EXPECT_THAT(game->Scene().FindAll<WorldDollBase>(), IsEmpty());
    EXPECT_FALSE(IsShown("send_all"));
    EXPECT_TRUE(IsShown("gates_open"));
}

TEST(ClosetSave, KeepsADollThatAFailedRunLeftOnItsWayToTheBarrack) {
    GameDriver game;
    game.RelaunchWith([](ModelGame& model) {
        model.Dorm->EcsDto = {{1}};
        model.Closet = {.IsUnlocked = true, .EcsDto = ClosetEcsDto{3}};
        model.Barrack->EcsDto->SlotIdxToDoll[0] = {1, "felt", "twig"};
    });
    // In one long frame the closet hands its doll over, and another doll takes the last slot before it.
    const ClosetService& closet = game.Service<ClosetService>();
    // Set directly in the model, because GiveWood would run a frame and let the handover start too
    // early.
    game.Model().Player->ResIdToCount["wood"] = 3;
    // One of the two open slots is taken already, and this command claims the other for the dorm's
    // doll.
    game.Write<BarrackAddDollCmd>().Set(game.Ents<DormDollComp>().at(0), closet.Armor(), closet.Weapon());
    // Makes the coming frame 0.1 seconds longer, so the closet's wait ends in the same frame as
    // the command.
    game.Clock.Advance(0.1);
    game.Step();

    ASSERT_THAT(game.Exceptions(), HasSubstr("no empty slots"));
    // The add failed after the doll had left the closet, yet the snapshot must still count it
    // there, or the player would lose it.
    EXPECT_EQ(game.Snapshot().Closet->EcsDto->DollLvl, 3);
}

} // namespace

} // namespace Game
