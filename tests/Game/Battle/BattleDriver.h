#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Battle/BattleViewComp.h"
#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Money/MoneyService.h"
#include "Game/Scripts/World/Battle/WorldLocBattle.h"
#include "support/game/GameDriver.h"

namespace Game {

/// The real game, with a short cut from nowhere onto the battlefield.
class BattleDriver : public GameDriver {
public:
    using GameDriver::GameDriver;

    /// Requests a unit as the barrack does; it stands on the field after the next frame.
    QuorEnt Send(int lvl, std::string_view weapon = "twig", std::optional<Vector2> pos = {},
                 std::string_view armor = "felt") {
        QuorEcs& ecs = Ctx().Quor().Ecs();
        const QuorEnt ent = ecs.CreateEnt();
        ecs.GetCompFull<DollComp>().Add(ent).Lvl = lvl;
        ecs.GetCompFull<BattleDollComp>().Add(ent) = {
            {}, Service<ClosetService>().GetArmor(armor), Service<ClosetService>().GetWeapon(weapon)};
        Write<BattleSpawnUnitFromDollCmd>().Set(ent, std::nullopt, pos);
        return ent;
    }

    /// Deals damage in the next frame.
    void Hurt(QuorEnt ent, float damage = 1e6f) { Write<BattleDamageCmd>().Set({}, damage, ent); }

    /// Starts again at a wave of which no enemy has left the camp.
    void GoToWave(int waveIdx) {
        while (Battle().WaveIdx() < waveIdx)
            Battle().ToNextWave();
        Relaunch();
    }

    /// Steps until `condition` holds and counts the frames; throws after half a minute.
    int FramesUntil(const std::function<bool()>& condition) {
        int frames = 0;
        for (; !condition(); ++frames) {
            if (frames == 1800)
                throw Exception("it never happened. {}", Exceptions());
            Step();
        }
        return frames;
    }

    BattleService& Battle() const { return Service<BattleService>(); }
    float Ms() const { return Service<MoneyService>().Ms(); }
    std::vector<QuorEnt> Enemies() const { return Ents<BattleEnemyComp>(); }
    QuorEnt Camp() const { return Ents<BattleEnemyCampComp>().at(0); }
    bool IsAlive(QuorEnt ent) const { return Ctx().Quor().Ecs().IsEntAlive(ent); }
    float Health(QuorEnt ent) const { return Get<BattleHealthComp>(ent).Curr; }
    BattleViewComp& View(QuorEnt ent) const { return Get<BattleViewComp>(ent); }
    Vector2 Pos(QuorEnt ent) const { return View(ent).Pos(); }
    std::optional<QuorEnt> Target(QuorEnt ent) const { return Get<BattleUnitComp>(ent).TargetEnt; }
    bool IsArriving(QuorEnt ent) const { return Has<BattleEnemyArriveTag>(ent); }
    bool IsAttacking(QuorEnt ent) const { return Has<BattleAttackingTag>(ent); }
    int UnitViewsCount() const { return Count(Object("world/units").Children()); }
    int BulletViewsCount() const { return Count(Object("world/bullets").Children()); }
};

} // namespace Game
