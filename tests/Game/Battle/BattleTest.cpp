/*
 * Plays fights in the real game through BattleDriver and compares health, money, positions and
 * frame counts with values worked out from the fixture. Sent units and damage are commands that a
 * later frame carries out, so a test steps before it reads their effect. Durations are counted in
 * frames, 60 to the second. Tests that need waves of their own write the location asset before the
 * launch, and the two crowd tests start from a prepared save through Restore.
 */
#include "BattleDriver.h"

#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "Game/Scripts/UI/UiLocChangeScreen.h"
#include "engine/Animation/SkeletonView.h"
#include "engine/Canvas/CanvasImage.h"
#include "engine/Text/TextLabel.h"
#include "support/Allocations.h"
#include "uikit/ProgressBar/UiProgressBar.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

// In the fixture a doll of level n has 20n health and hits for 5n; an ant has 20 and hits for 4. Everyone walks 2 units
// a second, attacks once a second and strikes 0.3 s into the attack. A timer may run a frame over through rounding.
class BattleTest : public testing::Test {
protected:
    // Exception text that the game has gathered fails a test even when its own assertions held.
    void TearDown() override { EXPECT_EQ(game.Exceptions(), ""); }

    /// Starts the game with these waves in its first location.
    void LaunchWith(const std::string& waves) {
        // Both lists open with null because locations and waves are counted from 1. `waves` is one
        // or more wave objects joined by commas, and the asset has to be written before the
        // launch.
        game.WriteAsset("configs/locations.json",
                        R"({"All": [null, {"$base": "configs/fixture/first", "Waves": [null, )" + waves + "]}]}");
        game.Launch();
    }

    // The comma goes before each ant but the first, so a count of 0 still gives valid JSON with an
    // empty list.
    static std::string WaveOfAnts(int count) {
        std::string ants;
        for (int i = 0; i < count; ++i)
            ants += std::string(i ? "," : "") + R"("fixture/enemies#ant")";
        return R"({"Enemies": [)" + ants + "]}";
    }

    /// Saves and starts again in the middle of a first wave whose enemies are all out.
    void Restore(const BattleEcsDto& dto) {
        game.RelaunchWith([&](ModelGame& model) {
            // One true flag for each saved enemy marks the whole wave as out, so the crowd in the
            // save is the whole crowd.
            model.Battle->WaveEnemiesSpawnedFlags.assign(dto.Enemies.size(), true);
            model.Battle->EcsDto = dto;
        });
    }

    // Waits until the number of enemies is exactly `count`, whether it rises or falls to it, and
    // gives the last in the list. An enemy that was just hurt still counts until a step has dealt
    // the damage.
    QuorEnt AwaitEnemy(int count = 1) {
        game.FramesUntil([&] { return Count(game.Enemies()) == count; });
        return game.Enemies().back();
    }

    float BarShare(const std::string& path) {
        const auto& bar = game.Object(path).GetComponent<UiProgressBar>();
        // The filler has the same margin on both sides: in a bar of 100 with a margin of 5 the
        // full width is 90, so a filler of 45 gives 0.5.
        return bar.FillerRt().Width() / (bar.MainRt().Width() - 2 * bar.FillerRt().AnchoredPosition().x);
    }

    bool IsLocChangeShown() { return game->Scene().Find<UiLocChangeScreen>()->IsShown(); }

    // Not launched yet, so that a test can write its assets first; each test launches the game
    // itself.
    BattleDriver game{{.IsLaunched = false}};
};

TEST_F(BattleTest, ADuelGivesTheDamageTimingAndRewardsWorkedOutByHand) {
    game.Launch();
    game.Wait(3);
    EXPECT_TRUE(game.Enemies().empty()) << "nobody comes out until the player does";

    const QuorEnt doll = game.Send(2, "twig", {}, "bark");
    game.Step();
    const QuorEnt ant = game.Enemies().at(0);
    const WorldLocBattle& field = game.Loc().Battle();
    EXPECT_EQ(game.Pos(ant), field.EnemyUnitsSpawnPos());

    const Vector2 start = game.Pos(doll);
    const int arrival = game.FramesUntil([&] { return !game.IsArriving(ant); });
    // Two units a second are 1/30 of a unit a frame, so a distance of 3 would take 90 frames.
    EXPECT_NEAR(arrival, Distance(field.EnemyUnitsSpawnPos(), field.EnemyUnitsArrivePos()) * 30, 1);
    EXPECT_NEAR(Distance(start, game.Pos(doll)), arrival / 30., 1e-3);
    EXPECT_EQ(game.Target(doll), game.Camp()) << "a twig can't reach an arriving enemy";

    game.FramesUntil([&] { return game.IsAttacking(doll); });
    // Both walk 1/30 of a unit a frame, so the gap shrinks by up to 0.067 in the frame that brings
    // them into range. The tolerance covers 0.429 to 0.501.
    EXPECT_NEAR(game.View(doll).GetDist(game.View(ant)), 0.465, 0.036) << "within a step each of their range";
    // The strike comes 0.3 s into the attack, at frame 18. A doll of level 2 takes 10 from the
    // ant's 20, and the ant's 4 shrinks to 2: 40 - 2 = 38.
    EXPECT_NEAR(game.FramesUntil([&] { return game.Health(ant) < 20; }), 18, 1);
    EXPECT_EQ(game.Health(ant), 10);
    EXPECT_EQ(game.Health(doll), 38) << "bark halves the bite";

    // The second strike follows a second after the first and takes the ant's last 10.
    EXPECT_NEAR(game.FramesUntil([&] { return !game.IsAlive(ant); }), 61, 1);
    EXPECT_EQ(game.Health(doll), 36) << "the bite of the same frame still lands";
    // The purse starts at 100: the ant adds 3, and the passed wave adds 10 a frame later, which
    // makes 113.
    EXPECT_EQ(game.Ms(), 103);
    EXPECT_EQ(game.Object("ms_hints").Children().back()->FindInChildren<TextLabel>()->Text(), "3");
    EXPECT_FLOAT_EQ(BarShare("bar_0"), 1);
    EXPECT_EQ(game.UnitViewsCount(), 2) << "the ant is still falling";

    game.Step();
    EXPECT_EQ(game.Battle().WaveIdx(), 2);
    EXPECT_EQ(game.Ms(), 113);
    // The first enemy of a new wave takes two seconds to come out, and the second one more.
    EXPECT_NEAR(game.FramesUntil([&] { return !game.Enemies().empty(); }), 120, 1);
    EXPECT_EQ(game.UnitViewsCount(), 2) << "the old ant is gone, and a new one out";
    EXPECT_NEAR(game.FramesUntil([&] { return game.Battle().SpawnedWaveEnemiesCount() == 2; }), 60, 1);
}

TEST_F(BattleTest, ABulletFliesAtItsSpeedAndOutlivesItsShooter) {
    game.Launch();
    const QuorEnt doll = game.Send(1, "slingshot", Vector2(-1, 7));
    const QuorEnt ant = AwaitEnemy();
    game.Step();
    EXPECT_TRUE(game.IsArriving(ant));
    EXPECT_EQ(game.Target(doll), ant) << "a slingshot takes on arriving enemies";

    game.FramesUntil([&] { return game.BulletViewsCount() == 1; });
    const QuorEnt bullet = game.Ents<BattleBulletComp>().at(0);
    const Vector2 from = game.Pos(bullet);
    // The shooter dies with its bullet in the air, and the bullet must still take 5 from the ant's
    // 20.
    game.Hurt(doll);
    game.Step();
    const Vector2 step = game.Pos(bullet) - from;
    EXPECT_NEAR(Length(step), 10. / 60, 1e-4);
    EXPECT_NEAR(game.View(bullet).Rot(), std::atan2(step.y, step.x) * RadToDeg, 0.1);
    EXPECT_EQ(game.Ms(), 101) << "a fallen doll pays too";

    game.FramesUntil([&] { return !game.IsAlive(bullet); });
    EXPECT_EQ(game.Health(ant), 15);
    EXPECT_EQ(game.BulletViewsCount(), 0);
}

TEST_F(BattleTest, ATargetThatDiesTakesItsBulletsAndWindUpsWithItAndPaysOnce) {
    LaunchWith(WaveOfAnts(1));
    game.Send(1, "slingshot", Vector2(-1, 7));
    const QuorEnt ant = AwaitEnemy();
    game.FramesUntil([&] { return game.BulletViewsCount() == 1; });
    const QuorEnt boxer = game.Send(1, "twig", game.Pos(ant) + Vector2(1.4, 0));
    // A bullet without speed hangs in the air, so it is sure to be there still when its target
    // dies.
    game.Get<BattleBulletComp>(game.Ents<BattleBulletComp>().at(0)).Speed = 0;
    game.Step();
    // This has to follow the step, since Send only requests the unit. The flag lets the boxer go
    // for the ant before its arrival ends, which a twig otherwise doesn't.
    game.Get<BattleUnitComp>(boxer).CanHaveArrivingTarget = true;
    game.FramesUntil([&] { return game.IsAttacking(boxer); });

    // Two deadly hits in the same frame must pay the 3 once: 103, not 106.
    game.Hurt(ant);
    game.Hurt(ant);
    game.Step(2);
    EXPECT_FALSE(game.IsAttacking(boxer));
    EXPECT_EQ(game.BulletViewsCount(), 0);
    EXPECT_EQ(game.Ms(), 103);
    game.Wait(3);
    EXPECT_EQ(game.Battle().WaveIdx(), 1) << "the last wave is never passed";
}

TEST_F(BattleTest, AUnitFacesAndFightsTheClosestOfTheOtherSide) {
    game.Launch();
    const QuorEnt far = game.Send(1, "twig", Vector2(-3, 4.5));
    const QuorEnt near = game.Send(1, "twig", Vector2(3, 6.5));
    const QuorEnt ant = AwaitEnemy();
    game.Step();
    EXPECT_FALSE(game.Target(ant)) << "it picks no fight while it arrives";
    game.FramesUntil([&] { return game.Target(ant).has_value(); });
    EXPECT_EQ(game.Target(ant), near);

    // The sign of the x scale tells the side a unit looks to. Two units that face each other have
    // opposite signs, and the ant's flips when its next target is on the other side.
    const auto facing = [&](QuorEnt ent) { return game.View(ent).Inner().GetObject().Find("facing")->LocalScale().x; };
    EXPECT_EQ(facing(ant), 1);
    EXPECT_EQ(facing(near), -1);
    game.Hurt(near);
    game.Step(2);
    EXPECT_EQ(game.Target(ant), far);
    EXPECT_EQ(facing(ant), -1);
}

TEST_F(BattleTest, FreshUnitsTakeTheSpawnPointsInTurnAndPlacedOnesLeaveThem) {
    game.Launch();
    const QuorEnt first = game.Send(1);
    game.Send(1, "twig", Vector2(0, 8));
    const QuorEnt second = game.Send(9);
    game.Step();
    EXPECT_EQ(game.Pos(first), game.Object("player_spawn_0").Position());
    EXPECT_EQ(game.Pos(second), game.Object("player_spawn_1").Position());
    // Level 9 gets the 80 health of level 4, 20 * 4, instead of 180.
    EXPECT_EQ(game.Health(second), 80) << "beyond the table, the last level";
}

TEST_F(BattleTest, AUnitWearsItsArmorAndWeapon) {
    game.Launch();
    const QuorEnt doll = game.Send(1, "needle", {}, "bark");
    game.Step();
    const auto& skeleton = *game.View(doll).Inner().GetObject().FindInChildren<SkeletonView>();
    std::string worn;
    for (int slot = 0; slot < Count(skeleton.Data().Slots()); ++slot)
        if (const Attachment* attachment = skeleton.AttachmentIn(slot))
            worn += attachment->Picture->AssetName() + " ";
    EXPECT_TRUE(worn.find("bark") != worn.npos && worn.find("needle") != worn.npos) << worn;
}

TEST_F(BattleTest, OverlappingUnitsPartButNeverAcrossTheBounds) {
    game.Launch();
    const float edge = game.Loc().Battle().Bounds().X + 0.01f;
    const QuorEnt left = game.Send(1, "twig", Vector2(0, 6));
    const QuorEnt right = game.Send(1, "twig", Vector2(0.5, 6));
    const QuorEnt cornered = game.Send(1, "twig", Vector2(edge, 6));
    game.Send(1, "twig", Vector2(edge + 0.5, 6));
    const QuorEnt twin = game.Send(1, "twig", Vector2(2, 8));
    const QuorEnt otherTwin = game.Send(1, "twig", Vector2(2, 8));
    game.Step();

    // A tenth of the overlap; the second gives way to where the first stands by then.
    const float overlap = 2 * game.View(left).Radius() - 0.5f;
    // With an overlap of 0.2 the left unit would move by 0.02, which leaves 0.18, and the right
    // one by 0.018.
    EXPECT_NEAR(game.Pos(left).x, -0.1 * overlap, 1e-5);
    EXPECT_NEAR(game.Pos(right).x, 0.5 + 0.1 * 0.9 * overlap, 1e-5);
    // The push towards the edge is dropped as a whole: the unit doesn't even use the 0.01 that is
    // left to the bound.
    EXPECT_EQ(game.Pos(cornered), Vector2(edge, 6));
    // Units on the very same spot have no direction between them to be pushed along, yet they must
    // part too.
    EXPECT_GT(Distance(game.Pos(twin), game.Pos(otherTwin)), 0.05);
}

TEST_F(BattleTest, EnemiesGoHomeWhenEveryDollIsDeadAndComeBackWhole) {
    game.Launch();
    game.GoToWave(2);
    const QuorEnt doll = game.Send(1);
    const QuorEnt wasp = AwaitEnemy(2);
    game.Hurt(game.Enemies().front(), 5);
    game.Wait(1);
    game.Hurt(doll);
    game.Step();

    // The order to go home comes two seconds after the last doll has died.
    EXPECT_NEAR(game.FramesUntil([&] { return game.Get<BattleMoveComp>(wasp).IsManual; }), 120, 1);
    // The enemies get home one after the other, so for a while exactly one is left.
    AwaitEnemy(1);
    game.FramesUntil([&] { return game.Enemies().empty(); });
    EXPECT_EQ(game.Battle().SpawnedWaveEnemiesCount(), 0);
    EXPECT_EQ(game.UnitViewsCount(), 0);
    EXPECT_EQ(game.Ms(), 101) << "only the doll paid";

    game.Send(1);
    // The ant went home with 15 health after the hit of 5, and the one that comes out again has
    // the full 20.
    EXPECT_EQ(game.Health(AwaitEnemy()), 20);
    EXPECT_EQ(game.Battle().WaveIdx(), 2);
}

TEST_F(BattleTest, ANewDollCallsOffTheReturnAndAnUnfinishedArrivalGoesOn) {
    game.Launch();
    game.GoToWave(2);
    const QuorEnt doll = game.Send(1);
    const QuorEnt wasp = AwaitEnemy(2);
    const QuorEnt ant = game.Enemies().front();
    // From so far out the wasp is still arriving when the order to go home comes, while the ant
    // has arrived. The test needs one enemy in each state, which the two asserts below confirm.
    game.View(wasp).SetPos({-12, 4});
    game.Hurt(doll);
    game.FramesUntil([&] { return game.Get<BattleMoveComp>(ant).IsManual; });
    ASSERT_TRUE(game.IsArriving(wasp));
    ASSERT_FALSE(game.IsArriving(ant));

    game.Send(4);
    game.Step();
    EXPECT_FALSE(game.Get<BattleMoveComp>(ant).IsManual);
    game.FramesUntil([&] { return !game.IsArriving(wasp); });
    EXPECT_LT(Distance(game.Pos(wasp), game.Loc().Battle().EnemyUnitsArrivePos()), 0.2);
    game.FramesUntil([&] { return game.Battle().WaveIdx() == 3; });
}

TEST_F(BattleTest, ACrowdOrderedToOnePointAllGetsThere) {
    LaunchWith(WaveOfAnts(8));
    BattleEcsDto dto{.CampHealth = 200};
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 45 * DegToRad;
        // The ants stand on a ring of radius 1.5 around the arrival point, 45 degrees apart, and
        // all head for its centre, where they push each other away.
        dto.Enemies.push_back(
            {i, 20, game.Loc().Battle().EnemyUnitsArrivePos() + 1.5f * Vector2(std::cos(angle), std::sin(angle))});
    }
    Restore(dto);
    // Unhindered, 1.5 units take 45 frames; the rest of the 300 is room for the jostling. A crowd
    // that kept its members from the point for good would run past the limit.
    EXPECT_LT(game.FramesUntil([&] { return game.Ents<BattleEnemyArriveTag>().empty(); }), 300);

    const QuorEnt doll = game.Send(1);
    game.Step();
    game.Hurt(doll);
    EXPECT_LT(game.FramesUntil([&] { return game.Enemies().empty(); }), 420);
}

TEST_F(BattleTest, ARestartInMidWaveRestoresUnitsEnemiesCampAndProgress) {
    LaunchWith(WaveOfAnts(4));
    const QuorEnt doll = game.Send(3, "needle", {}, "bark");
    game.Hurt(AwaitEnemy());
    // Without this step the dead ant would still be counted, and AwaitEnemy would return it
    // instead of the second one.
    game.Step();
    const QuorEnt ant = AwaitEnemy();
    game.Hurt(ant, 7);
    game.Hurt(doll, 10);
    game.Hurt(game.Camp(), 50);
    game.Step(10);
    const Vector2 dollPos = game.Pos(doll);
    const Vector2 antPos = game.Pos(ant);

    game.PauseAndResume();
    game.Restart();
    game.Boot();
    game.FramesUntil([&] { return game.UnitViewsCount() > 0; });
    const QuorEnt newDoll = game.Ents<BattleDollComp>().at(0);
    const QuorEnt newAnt = game.Enemies().at(0);
    // A tenth of a unit is three frames of walking, which allows for movement around the save and
    // the load.
    EXPECT_LT(Distance(game.Pos(newDoll), dollPos), 0.1);
    EXPECT_LT(Distance(game.Pos(newAnt), antPos), 0.1);
    // The bark halves the 10 damage: 60 - 5 = 55.
    EXPECT_EQ(game.Health(newDoll), 55);
    EXPECT_EQ(game.Get<BattleHealthComp>(newDoll).Max, 60);
    EXPECT_EQ(game.Get<BattleHealthComp>(newDoll).DefenceMult, 0.5);
    // A doll of level 3 hits for 15, and the needle doubles it.
    EXPECT_EQ(game.Get<BattleAttackPunchTargetedComp>(newDoll).Damage, 30);
    EXPECT_EQ(game.Health(newAnt), 13);
    EXPECT_EQ(game.Get<BattleEnemyComp>(newAnt).IdxInWave, 1);
    EXPECT_EQ(game.Text("camp/health"), "150");
    EXPECT_FLOAT_EQ(BarShare("camp/health/bar"), 0.75);
    // One of the four ants is dead. The ant with index 1 is back and the dead one is not, so the
    // wave goes on where it stopped.
    EXPECT_FLOAT_EQ(BarShare("bar_0"), 0.25);
}

TEST_F(BattleTest, TheFallenCampLeadsToTheScreenAlsoAfterARestart) {
    LaunchWith(WaveOfAnts(0));
    EXPECT_FLOAT_EQ(BarShare("bar_0"), 1) << "an empty wave is done";
    const QuorEnt doll = game.Send(4, "needle");
    // The needle makes the level 4 doll hit for 40, so the camp's 200 health lasts five strikes.
    game.FramesUntil([&] { return game.Ents<BattleEnemyCampComp>().empty(); });
    EXPECT_EQ(game.Text("camp/health"), "0");
    EXPECT_FALSE(IsLocChangeShown());
    game.FramesUntil([&] { return IsLocChangeShown(); });
    EXPECT_FALSE(game.Object("camp/building").IsActive());
    EXPECT_FALSE(game.Target(doll));

    game.Relaunch();
    EXPECT_TRUE(game.Ents<BattleEnemyCampComp>().empty());
    // The save was made with the camp already gone, so the screen has to come from the loaded
    // state and not from the moment of the fall.
    game.FramesUntil([&] { return IsLocChangeShown(); });
}

TEST_F(BattleTest, ALocationChangeClearsBulletsUnitsAndAFallingCamp) {
    game.Launch();
    game.Send(1, "slingshot", Vector2(-1, 7));
    const QuorEnt victim = game.Send(1);
    game.FramesUntil([&] { return game.BulletViewsCount() == 1; });
    game.Hurt(victim);
    // The camp falls just before the location changes. Its pending screen must not turn up in the
    // new location, whose own camp has 400 health.
    game.Hurt(game.Camp());
    game.Step();
    ASSERT_EQ(game.BulletViewsCount(), 1);

    game.Write<LocChangeCmd>();
    game.Step();
    EXPECT_EQ(game.BulletViewsCount(), 0);
    // The shooter's view goes at once, and the one left is the victim's, which is gone after the
    // wait.
    EXPECT_EQ(game.UnitViewsCount(), 1) << "a death plays to its end";
    EXPECT_EQ(game.Text("camp/health"), "400");
    game.Wait(4);
    EXPECT_EQ(game.UnitViewsCount(), 0);
    EXPECT_FALSE(IsLocChangeShown());

    game.Hurt(game.Camp());
    game.FramesUntil([&] { return IsLocChangeShown(); });
}

TEST_F(BattleTest, TheWaveDisplayShowsTheRoadAroundEachWave) {
    const std::string wave = WaveOfAnts(1);
    LaunchWith(wave + "," + wave + "," + wave + "," + wave + "," + wave);
    game.Send(4);

    // Bars as their share, with ">" on the one that fills; points as their number, with "+" when passed.
    const auto road = [&] {
        std::string text;
        for (const std::string i : {"0", "1", "2"}) {
            SceneObject& bar = game.Object("bar_" + i);
            SceneObject& point = game.Object("point_" + i);
            text += bar.IsActive() ? std::to_string(RoundToInt(BarShare("bar_" + i))) : "";
            text += bar.Find("pointer")->IsActiveInScene() ? ">" : "";
            text += i == "2" && game.Object("wave_progress/dots").IsActive() ? "..." : "";
            const bool isPassed = point.GetComponent<CanvasImage>().GetSprite()->AssetName().ends_with("passed");
            text += point.IsActive() ? "(" + game.Text("point_" + i) + (isPassed ? "+)" : ")") : "";
        }
        return text + (game.Object("camp_point").IsActive() ? "(camp)" : "");
    };
    // Each round kills the only ant of a wave. In the second string bar 0 is full, point 2 is
    // passed, bar 1 fills towards point 3, and dots stand for the road to point 5. Near the end
    // the dots give way to the camp.
    for (const char* expected :
         {"0>(2)0(3)...(5)", "1(2+)0>(3)...(5)", "1(3+)0>(4)...(5)", "1(4+)0>(5)0(camp)", "1(4+)1(5+)0>(camp)"}) {
        EXPECT_EQ(road(), expected);
        game.Hurt(AwaitEnemy());
        game.Step(2);
    }
    // The last wave is never passed, so its full bar keeps the pointer.
    EXPECT_EQ(road(), "1(4+)1(5+)1>(camp)");
}

TEST_F(BattleTest, ACrowdedFightAllocatesNothing) {
    LaunchWith(WaveOfAnts(30));
    BattleEcsDto dto{.CampHealth = 1e6};
    for (int i = 0; i < 30; ++i) {
        // Six columns from -2.5 to 2.5 and, by the integer division, five rows 0.6 apart: the
        // dolls start at a y of 4.5 to 6.9, the ants at 9 to 11.4. With a million health nobody
        // dies during the test.
        const Vector2 place(i % 6 - 2.5, i / 6 * 0.6);
        dto.Dolls.push_back({1, "felt", "twig", 1e6, place + Vector2(0, 4.5)});
        dto.Enemies.push_back({i, 1e6, place + Vector2(0, 9)});
    }
    Restore(dto);
    // The armies need time to meet. The check for attackers makes sure that the zero below is not
    // that of an idle field.
    game.Wait(20);
    EXPECT_FALSE(game.Ents<BattleAttackingTag>().empty());
    // Only the systems are counted: the network clock allocates whenever it tries again.
    for (int frame = 0; frame < 120; ++frame) {
        // This is an additional run of the systems; the step after it moves the whole game on and
        // is not counted.
        ASSERT_EQ(Testing::CountAllocations([&] { game.Ctx().Quor().Run(); }), 0);
        game.Step();
    }
}

} // namespace
} // namespace Game
