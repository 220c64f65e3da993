/*
 * Loads battle units and bullets inside a launched game, plays their animations while stepping the
 * clock, and compares what the views show with worked values: scale, fill, colour, position or the
 * name of the current clip. Units come either from the game's pool, as in a fight, or from a
 * template of battle/ with extra JSON members that shorten or replace parts, so that the expected
 * numbers are known. One test goes through the shipped enemies and weapons, so new content is
 * covered without touching the code. The fixture also fails a test if the game recorded an
 * exception along the way.
 */
#include "Game/Scripts/Configs/ConfigEquip.h"
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitAttackAnim.h"
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitCustomAnim.h"
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitDamageAnim.h"
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitDeathAnim.h"
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitHealthRegenAnim.h"
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitMoveAnim.h"
#include "Game/Scripts/World/Battle/Anims/WorldBattleUnitSpawnAnim.h"
#include "Game/Scripts/World/Battle/WorldBattleBullet.h"
#include "Game/Scripts/World/Battle/WorldBattleBulletsPool.h"
#include "Game/Scripts/World/Battle/WorldBattleUnit.h"
#include "Game/Scripts/World/Battle/WorldBattleUnitsPool.h"
#include "Game/Scripts/World/Dolls/SpineCombinedSkin.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Assets/Read.h"
#include "support/Allocations.h"
#include "support/game/GameDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Game {
namespace {

class BattleViewsTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(game.Exceptions(), ""); }

    /// A unit from a template of battle/, with more members as JSON text.
    WorldBattleUnit& Make(const std::string& name, const std::string& members = "") {
        // The name closes its own quote and a comma is added just when there are members, so
        // Make("unit") loads {"template": "battle/unit"}. Members must be a bare list such as "A":
        // {}, "B": {}, without outer braces.
        auto& unit = game.Load(R"({"template": "battle/)" + name + '"' + (members.empty() ? "" : ",") + members + "}")
                         .GetComponent<WorldBattleUnit>();
        // The unit is loaded directly and not spawned by the units pool, so it has to be
        // initialised here before its animations are looked up.
        unit.Init(game.Ctx());
        return unit;
    }

    // Names the clip on the unit's skeleton at this moment, or "nothing" when none is set. The
    // skeleton view is used unchecked, so call it just for units that have one.
    static std::string Playing(WorldBattleUnit& unit) {
        const SkeletonAnimation* animation = unit.GetObject().FindInChildren<SkeletonView>()->Current().Animation();
        return animation ? animation->Name : "nothing";
    }

    /// The names of the assets in a shipped file of several.
    std::vector<std::string> NamesIn(const std::string& file) {
        const auto assets =
            nlohmann::json::parse(std::ifstream(game.Setup.AssetDirs.back() + "/configs/" + file + ".json"));
        std::vector<std::string> names;
        // Keys with a leading $ are skipped because they are not assets; the rest become
        // references of the form "enemies#key", which LoadAsset accepts.
        for (const auto& [key, value] : assets.items())
            if (!key.starts_with('$'))
                names.push_back(file + "#" + key);
        return names;
    }

    GameDriver game;
};

TEST_F(BattleViewsTest, EveryShippedFighterWalksStrikesFlashesAndDies) {
    // Plays one fighter's life in order: walk, strike and flash together, stop, then die.
    // ASSERT_TRUE leaves just this lambda, so a fighter that lacks an animation is reported and
    // the loop goes on with the next.
    const auto exercise = [&](const Template<WorldBattleUnit>& pref, const ConfigBattleAttackBase& attack) {
        WorldBattleUnit& unit = game.Ctx().World().BattleUnits().SpawnUnit(pref, {0, 7});
        WorldBattleUnitAttackAnim* strike = unit.TryGetAnim<WorldBattleUnitPunchTargetedAnim>();
        // The kind of attack decides which animation the unit must have: a targeted shot needs the
        // shot animation and a bullet that can be spawned, while other attacks fall back to the
        // punch.
        if (const auto* shot = dynamic_cast<const ConfigBattleAttackShotTargeted*>(&attack)) {
            strike = unit.TryGetAnim<WorldBattleUnitShotTargetedAnim>();
            game.Ctx().World().BattleBullets().SpawnBullet(*shot->Bullet, {0, 7});
        }
        auto* move = unit.TryGetAnim<WorldBattleUnitMoveAnim>();
        auto* flash = unit.TryGetAnim<WorldBattleUnitDamageAnim>();
        auto* death = unit.TryGetAnim<WorldBattleUnitDeathAnim>();
        ASSERT_TRUE(strike && move && flash && death);
        // Play speeds the strike up by AnimTimeScale, so a strike of 1 second at scale 2 takes 0.5
        // and fits an interval of 0.5 or more.
        EXPECT_LE(strike->Duration() / attack.AnimTimeScale, attack.Interval) << "the next attack would cut it short";

        move->SetIdle(false, 1, 1);
        strike->Play(attack.AnimTimeScale);
        flash->Play();
        game.Step(5);
        unit.StopAllAnims();
        death->Play();
        // Brackets the length of the death: still running after 0.3 seconds, and completed within
        // one more.
        game.Wait(0.3);
        EXPECT_FALSE(death->IsCompleted());
        EXPECT_TRUE(game.WaitUntil([&] { return death->IsCompleted(); }, 1));
    };

    for (const std::string& name : NamesIn("enemies")) {
        SCOPED_TRACE(name);
        const auto enemy = LoadAsset<ConfigLocEnemyUnit>(game->Assets(), name);
        exercise(enemy->Pref, *enemy->Attack);
    }
    for (const std::string& name : NamesIn("weapons")) {
        SCOPED_TRACE(name);
        const auto weapon = LoadAsset<ConfigEquipWeapon>(game->Assets(), name);
        exercise(weapon->PrefUnit, *weapon->Attack);
    }
}

TEST_F(BattleViewsTest, AFlashRisesAndFallsAndAnotherHitStartsItOver) {
    // With a duration of 0.4 the fill climbs to 1 over 0.2 seconds and drops back over the next
    // 0.2, so every wait of 0.1 moves it by a half.
    WorldBattleUnit& unit = Make("doll_melee", R"("WorldBattleUnitDamageSpineAnim": {"_duration": 0.4})");
    auto& flash = *unit.TryGetAnim<WorldBattleUnitDamageAnim>();
    const auto fill = [](Drawable* drawable) { return drawable->Float(EMaterialFloat::FillPhase).value(); };
    auto* skeleton = unit.GetObject().FindInChildren<SkeletonView>();
    flash.Play();
    game.Wait(0.1);
    EXPECT_NEAR(fill(skeleton), 0.5, 1e-3);
    // The second hit lands halfway up. The fill must return to 0 at once, before any frame has
    // run, and then go through the whole curve again.
    flash.Play();
    EXPECT_EQ(fill(skeleton), 0);
    // The last zero, read 0.1 seconds after the end, shows that the flash neither repeats nor
    // overshoots.
    for (const float expected : {0.5f, 1.f, 0.5f, 0.f, 0.f}) {
        game.Wait(0.1);
        EXPECT_NEAR(fill(skeleton), expected, 0.09);
    }

    // A duration of zero must still be seen: full fill for one frame, then none.
    WorldBattleUnit& snail = Make("enemies/snail", R"("WorldBattleUnitDamageSpritesAnim": {"_animDur": 0})");
    snail.TryGetAnim<WorldBattleUnitDamageAnim>()->Play();
    for (const float expected : {1.f, 0.f}) {
        game.Step();
        EXPECT_EQ(fill(snail.GetObject().Find("sprite")->FindComponent<SpriteView>()), expected);
    }
}

// The duration covers one direction, so height goes from 1 to 0.6 in 0.4 seconds and back in
// another 0.4. Idle is first requested at 0.2 seconds, at height 0.8, yet the squeeze runs on to
// 0.6 and returns to 1, where it stays. Asking for idle again on later passes must not disturb it.
TEST_F(BattleViewsTest, ASqueezeThatHasBegunEndsAtFullHeight) {
    WorldBattleUnit& unit =
        Make("enemies/snail", R"("WorldBattleUnitMoveSqueezeAnim": {"_duration": 0.4, "_squeezeScaleFactor": 0.6})");
    auto& move = *unit.TryGetAnim<WorldBattleUnitMoveAnim>();
    move.SetIdle(false, 1, 1);
    for (const float expected : {0.8f, 0.6f, 0.8f, 1.f, 1.f, 1.f}) {
        game.Wait(0.2);
        move.SetIdle(true, 1, 1);
        EXPECT_NEAR(unit.GetObject().Find("sprite")->LocalScale().y, expected, 0.02);
    }
}

TEST_F(BattleViewsTest, AnAttackIsNotInterruptedByWalkingAndHandsOverToIt) {
    WorldBattleUnit& unit = Make("doll_melee");
    auto& move = *unit.TryGetAnim<WorldBattleUnitMoveAnim>();
    auto& punch = *unit.TryGetAnim<WorldBattleUnitPunchTargetedAnim>();
    move.SetIdle(true, 1, 1);
    // Stopping a punch that is not playing must leave the idle clip alone.
    punch.Stop();
    EXPECT_EQ(Playing(unit), "idle");

    // At speed 2 the punch lasts half its duration. Walking is requested during it and has to
    // wait: 0.05 seconds before the end the punch still shows, and 0.05 after it the walk has
    // taken over.
    punch.Play(2);
    move.SetIdle(false, 1, 1);
    game.Wait(punch.Duration() / 2 - 0.05);
    EXPECT_EQ(Playing(unit), "punch");
    game.Wait(0.1);
    EXPECT_EQ(Playing(unit), "walk");

    // A punch that is cut short leaves the skeleton empty at first, and the walk asked for earlier
    // comes back within 0.3 seconds.
    punch.Play(1);
    punch.Stop();
    EXPECT_EQ(Playing(unit), "nothing");
    game.Wait(0.3);
    EXPECT_EQ(Playing(unit), "walk");

    // The unit was walking until now, so a walk that resumed by itself would replace the death
    // clip during these two seconds.
    unit.StopAllAnims();
    unit.TryGetAnim<WorldBattleUnitDeathAnim>()->Play();
    game.Wait(2);
    EXPECT_EQ(Playing(unit), "death") << "the dead don't get up";
}

TEST_F(BattleViewsTest, StopAllAnimsAlsoEndsClipsAndTheExtras) {
    WorldBattleUnit& unit = Make("enemies/snail", R"("WorldBattleUnitSpawnAnim": {},
        "WorldBattleUnitHealthRegenAnim": {"_ps": "healing"},
        "WorldBattleUnitCustomClipAnim": {"_key": "taunt", "_clip": {"_animation": "body", "_clip": "unit_lunge"}},
        "children": [{"name": "healing", "ParticleEmitter": {"_effect": "bullet_trail"}}])");
    SceneObject& root = unit.GetObject();
    auto& healing = root.Find("healing")->GetComponent<ParticleEmitter>();
    unit.TryGetAnim<WorldBattleUnitSpawnAnim>()->Play(1);
    unit.TryGetAnim<WorldBattleUnitHealthRegenAnim>()->Play();
    unit.TryGetCustomAnim("taunt")->Play();
    game.Wait(0.3);
    // Proves that the three effects are under way; otherwise the checks after the stop would pass
    // on a unit that never moved.
    EXPECT_LT(root.LocalScale().x, 0.9);
    EXPECT_TRUE(healing.IsPlaying());
    EXPECT_GT(root.Find("body")->LocalPosition().x, 0.3);

    unit.StopAllAnims();
    // The root's scale must be whole again immediately, while the particles and the body are given
    // a short wait to settle.
    EXPECT_EQ(root.LocalScale(), Vector2(1, 1));
    game.Wait(0.25);
    EXPECT_FALSE(healing.IsPlaying());
    EXPECT_EQ(root.Find("body")->LocalPosition(), Vector2(0, 0));
}

TEST_F(BattleViewsTest, AUnitOfClipsAllocatesNothingAtItsFirstBlow) {
    WorldBattleUnit& unit = Make("enemies/snail", R"("WorldBattleUnitCustomClipAnim":
        {"_key": "taunt", "_clip": {"_animation": "body", "_clip": "unit_spit"}})");
    // Fresh units keep joining a fight, and their first blows come in frames that make nothing.
    EXPECT_EQ(Testing::CountAllocations([&] {
                  // Loading happens before the counted lambda and the checks come after it, so the
                  // two Play calls are measured alone.
                  unit.TryGetAnim<WorldBattleUnitPunchTargetedAnim>()->Play(1);
                  unit.TryGetCustomAnim("taunt")->Play();
              }),
              0);
    const auto& player = unit.GetObject().Find("body")->GetComponent<ClipPlayer>();
    EXPECT_TRUE(player.IsPlaying());
    // The taunt was played last, and its clip is the one that the body's player holds.
    EXPECT_EQ(player.GetClip()->AssetName(), "unit_spit");
}

TEST_F(BattleViewsTest, ACustomSkeletonAnimationKeepsItsSpeed) {
    WorldBattleUnit& unit =
        Make("doll_melee", R"("WorldBattleUnitCustomSpineAnim": {"_key": "dig", "_animName": "mine"})");
    unit.TryGetAnim<WorldBattleUnitMoveAnim>()->SetIdle(true, 1, 1);
    EXPECT_FALSE(unit.TryGetCustomAnim("dance"));
    auto& dig = dynamic_cast<WorldBattleUnitCustomSpineAnim&>(*unit.TryGetCustomAnim("dig"));
    dig.SetSpeedAnim(4);
    dig.Play();
    EXPECT_EQ(Playing(unit), "mine");
    // At speed 4 the clip is over after a quarter of its duration, so at a third the unit is idle
    // again. Had Play reset the speed to 1, "mine" would still be showing.
    game.Wait(dig.Duration() / 3);
    EXPECT_EQ(Playing(unit), "idle");
}

TEST_F(BattleViewsTest, ArtThatFacesLeftIsMirroredToLookRight) {
    WorldBattleUnit& unit = Make("unit", R"("WorldBattleUnit": {"_isLookAtDefaultRight": false},
        "overrides": {"facing": {"scale": [2, 3]}, "health_bar": {"WorldHealthBar": null}})");
    // The override sets the health bar's component to null, so this call also covers a unit
    // without a bar.
    unit.SetHealth(1, 2);
    // Looking right twice catches a mirror that flips the sign on every call. The art's own size
    // is kept: 2 becomes -2 and the height stays 3.
    for (const bool isRight : {true, true, false}) {
        unit.SetLookAt(isRight);
        EXPECT_EQ(unit.GetObject().Find("facing")->LocalScale(), Vector2(isRight ? -2 : 2, 3));
    }
}

TEST_F(BattleViewsTest, FaultyTemplatesAreReported) {
    EXPECT_THROW(Make("doll_melee", R"("WorldBattleUnitMoveSqueezeAnim": {"_scalingTf": "facing"})"), KeyError);
    // Custom animations are looked up by key, so two of them may not share one, even when one is a
    // clip and the other a skeleton animation.
    EXPECT_THROW(
        Make("unit",
             R"("WorldBattleUnitCustomClipAnim": {"_key": "a"}, "WorldBattleUnitCustomSpineAnim": {"_key": "a"})"),
        KeyError);
    const auto animator = [](WorldBattleUnit& unit) {
        return unit.GetObject().FindComponent<WorldBattleUnitSpineAnimator>();
    };
    EXPECT_THROW(animator(Make("doll_melee"))->Play("fly", true), KeyError);
    EXPECT_THROW(animator(Make("unit", R"("WorldBattleUnitSpineAnimator": {})"))->Play("idle", true), NullError);
}

TEST_F(BattleViewsTest, ABulletTakesItsSizeAndOneColourForEachChannel) {
    // Two colours for the two channels of the base bullet: the first tints the sprite and the
    // second the particles. The test file below with a single colour must be refused when its
    // bullet is spawned.
    game.WriteAsset("configs/red.json",
                    R"({"$base": "configs/bullets#pin", "Scale": 0.5, "Colors": ["#ff0000", "#00ff00"]})");
    game.WriteAsset("configs/odd.json", R"({"$base": "configs/bullets#pin", "Colors": ["#ff0000"]})");
    WorldBattleBulletsPool& pool = game.Ctx().World().BattleBullets();
    SceneObject& bullet = pool.SpawnBullet(*LoadAsset<ConfigBattleBullet>(game->Assets(), "red"), {1, 2}).GetObject();
    game.Step(3);
    EXPECT_EQ(bullet.LocalScale(), Vector2(0.5, 0.5));
    EXPECT_EQ(bullet.FindInChildren<SpriteView>()->GetColor(), (Color{1, 0, 0, 1}));
    // Alpha is set to 1 on the tint before comparing, so just its hue is checked.
    EXPECT_EQ(bullet.FindInChildren<ParticleEmitter>()->LookOf(0).Tint.WithAlpha(1), (Color{0, 1, 0, 1}));
    EXPECT_THROW(pool.SpawnBullet(*LoadAsset<ConfigBattleBullet>(game->Assets(), "odd"), {}), Exception);
}

} // namespace
} // namespace Game
