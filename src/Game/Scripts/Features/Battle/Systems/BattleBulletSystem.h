#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "Game/Scripts/Features/Battle/BattleViewComp.h"
#include "engine/Time.h"
#include "quorframework/Quor.h"

namespace Game {

class WorldBattleBulletsPool;

/// Makes bullets and flies them after their targets. A bullet never misses, and vanishes when its target dies.
class BattleBulletSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void HandleSpawn();
    void HandleMove();
    void DestroyBullet(QuorEnt ent);

    IQuorSignalRead<BattleSpawnBulletCmd> _spawnBulletCmd;
    IQuorSignalWrite<BattleDamageCmd> _damageCmd;
    IQuorCompFull<BattleBulletComp> _bullets;
    IQuorCompFull<BattleViewComp> _views;
    QuorFilter<BattleBulletComp> _bulletsFilter;
    QuorEcsHandle _ecs;
    Ref<WorldBattleBulletsPool> _bulletsPool;
    const Time* _time = nullptr;

    QUOR_INJECT(BattleBulletSystem, _spawnBulletCmd, _damageCmd, _bullets, _views, _bulletsFilter, _ecs)
};

} // namespace Game
