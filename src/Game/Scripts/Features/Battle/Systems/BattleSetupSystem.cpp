/*
 * Sets up the entities that a battle starts with and turns them back into a snapshot on save. The
 * camp is built in full here, at start and after each change of location. Saved units get only
 * their identity here, and a spawn command carries their health and position to the systems that
 * build the rest. Saving reads the same components back, so a field added to the snapshot has to
 * be handled on both sides.
 */
#include "Game/Scripts/Features/Battle/Systems/BattleSetupSystem.h"

#include "Game/Scripts/Features/Battle/BattleService.h"
#include "Game/Scripts/Features/Closet/ClosetService.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Battle/WorldLocBattle.h"
#include "Game/Scripts/World/Battle/WorldLocEnemyCamp.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

void BattleSetupSystem::Init(IQuorSystemsInitData& initData) {
    auto& ctx = initData.As<ICtxForSystems>();
    _world = ctx.World();
    ctx.EvSaveEcsToModel().Subscribe(*this, [this] { OnSave(); });

    // The camp is made with or without a snapshot, while units are restored only from one.
    CreateCamp();
    if (const auto& dto = _battleService->EcsDto())
        RestoreUnits(*dto);
}

void BattleSetupSystem::Run() {
    if (!_locChangedEv.IsEmpty())
        CreateCamp();
}

void BattleSetupSystem::CreateCamp() {
    const QuorEnt camp = _ecs->CreateEnt();
    _camps.Add(camp);
    _teams.Add(camp).Id = BattleTeamsHelper::EnemyId;
    // The view belongs to the location's scene, so unlike a unit's it is not spawned.
    _views.Add(camp).SetInner(_world->Loc().Battle().EnemyCamp());

    const auto& dto = _battleService->EcsDto();
    BattleHealthComp& health = _healths.Add(camp);
    health.Max = _locService->Loc().EnemyCampHealth;
    // Only the current health is saved; the maximum comes from the location's config. A camp saved
    // at 40 of 100 comes back with Curr 40 and Max 100.
    health.Curr = dto ? dto->CampHealth : health.Max;
    // A multiplier of 1 means that the camp takes damage unchanged.
    health.DefenceMult = 1;
}

void BattleSetupSystem::RestoreUnits(const BattleEcsDto& dto) {
    for (const BattleEcsDto::DollDesc& desc : dto.Dolls) {
        const QuorEnt ent = _ecs->CreateEnt();
        _dolls.Add(ent).Lvl = desc.Lvl;
        // The doll's level, armor and weapon must be in place before the command is handled,
        // because the unit's stats are worked out from them.
        BattleDollComp& battleDoll = _battleDolls.Add(ent);
        battleDoll.Armor = _closetService->GetArmor(desc.ArmorId);
        battleDoll.Weapon = _closetService->GetWeapon(desc.WeaponId);
        _spawnUnitFromDollCmd.Add().Set(ent, desc.Health, desc.Pos);
    }
    for (const BattleEcsDto::EnemyDesc& desc : dto.Enemies) {
        const QuorEnt ent = _ecs->CreateEnt();
        // The index is enough to find the enemy's stats again, as long as the same wave is
        // current.
        _enemies.Add(ent).IdxInWave = desc.IdxInWave;
        _spawnUnitFromWaveCmd.Add().Set(ent, desc.Health, desc.Pos);
    }
}

void BattleSetupSystem::OnSave() {
    BattleEcsDto dto;
    // There may be no camp at this moment; CampHealth then keeps its default.
    if (const std::optional<QuorEnt> camp = _campsFilter.TryGetAny())
        dto.CampHealth = _healths.Get(*camp).Curr;
    for (QuorEnt ent : _battleDollsFilter) {
        const BattleDollComp& battleDoll = _battleDolls.Get(ent);
        // Gear is saved by id and looked up again in the closet on restore. Health and position
        // come from components that the entity gets when its unit is spawned.
        dto.Dolls.push_back({_dolls.Get(ent).Lvl, battleDoll.Armor->Id, battleDoll.Weapon->Id, _healths.Get(ent).Curr,
                             _views.Get(ent).Pos()});
    }
    for (QuorEnt ent : _enemiesFilter)
        dto.Enemies.push_back({_enemies.Get(ent).IdxInWave, _healths.Get(ent).Curr, _views.Get(ent).Pos()});
    _battleService->SetEcsDto(std::move(dto));
}

} // namespace Game
