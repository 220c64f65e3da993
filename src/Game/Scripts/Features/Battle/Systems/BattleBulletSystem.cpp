/*
 * Gives every bullet an entity and a pooled view, then moves it towards its target until it hits.
 * Spawn commands are handled first, then all bullets are moved. A hit becomes a damage command,
 * and the bullet is destroyed in the same step. Both ways a bullet can end go through
 * DestroyBullet, which keeps entity and view together.
 */
#include "Game/Scripts/Features/Battle/Systems/BattleBulletSystem.h"

#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Battle/WorldBattleBullet.h"
#include "Game/Scripts/World/Battle/WorldBattleBulletsPool.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "engine/Engine.h"

namespace Game {

void BattleBulletSystem::Init(IQuorSystemsInitData& initData) {
    auto& ctx = initData.As<ICtxForSystems>();
    _bulletsPool = ctx.World().BattleBullets();
    _time = &ctx.GetEngine().Time();
}

void BattleBulletSystem::Run() {
    HandleSpawn();
    HandleMove();
}

void BattleBulletSystem::HandleSpawn() {
    for (const BattleSpawnBulletCmd& cmd : _spawnBulletCmd) {
        const QuorEnt ent = _ecs->CreateEnt();
        // The target isn't checked here; if it is already dead, HandleMove removes the bullet.
        _bullets.Add(ent) = {{}, cmd.Damage, cmd.Speed, cmd.SenderEnt, cmd.TargetEnt};
        _views.Add(ent).SetInner(_bulletsPool->SpawnBullet(*cmd.Visual, cmd.Pos));
    }
}

void BattleBulletSystem::HandleMove() {
    for (QuorEnt ent : _bulletsFilter) {
        const BattleBulletComp& bullet = _bullets.Get(ent);
        // Has to come before the target's view is read below.
        if (!_ecs->IsEntAlive(bullet.TargetEnt)) {
            DestroyBullet(ent);
            continue;
        }

        BattleViewComp& view = _views.Get(ent);
        const BattleViewComp& target = _views.Get(bullet.TargetEnt);
        const float step = bullet.Speed * _time->Delta();
        // A gap that this step would close counts as a hit, so a bullet can't overshoot: speed 600
        // over 0.02 seconds is a step of 12, so a gap of 30 is flown and one of 12 hits. A gap
        // above the step also means the centres differ, so there is a direction to normalize.
        if (view.GetDist(target) > step) {
            const Vector2 dir = Normalized(target.Pos() - view.Pos());
            view.SetPos(view.Pos() + dir * step);
            view.SetRot(std::atan2(dir.y, dir.x) * RadToDeg);
        } else {
            _damageCmd.Add().Set(bullet.SenderEnt, bullet.Damage, bullet.TargetEnt);
            DestroyBullet(ent);
        }
    }
}

void BattleBulletSystem::DestroyBullet(QuorEnt ent) {
    // The view goes back first, because it is reached through the entity's component.
    _bulletsPool->DestroyBullet(_views.Get(ent).As<WorldBattleBullet>());
    _ecs->DestroyEnt(ent);
}

} // namespace Game
