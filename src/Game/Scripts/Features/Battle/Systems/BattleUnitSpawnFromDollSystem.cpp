/*
 * Turns each doll request into a full spawn command, which BattleUnitSpawnSystem then builds on
 * the same entity. Stats come from the level, defence from the armor, and attack and prefab from
 * the weapon, while speed is the same for all dolls. Requests come from new dolls as well as
 * restored ones; a restored one brings its own health and position.
 */
#include "Game/Scripts/Features/Battle/Systems/BattleUnitSpawnFromDollSystem.h"

#include "Game/Scripts/Configs/ConfigDoll.h"
#include "Game/Scripts/Configs/ConfigsCtx.h"
#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Battle/WorldLocBattle.h"
#include "Game/Scripts/World/Dolls/SpineCombinedSkin.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "Game/Scripts/World/WorldLoc.h"

namespace Game {

void BattleUnitSpawnFromDollSystem::Init(IQuorSystemsInitData& initData) {
    auto& ctx = initData.As<ICtxForSystems>();
    _configDoll = ctx.Configs().Doll;
    _world = ctx.World();
}

void BattleUnitSpawnFromDollSystem::Run() {
    for (const BattleSpawnUnitFromDollCmd& request : _spawnUnitFromDollCmd) {
        const int lvl = _dolls.Get(request.DollEnt).Lvl;
        const ConfigLocDoll::LvlDesc& lvlDesc = _locService->Loc().Doll->GetLvlDesc(lvl);
        // Armor and weapon are dereferenced unchecked, so both must be set on the doll before the
        // request is handled.
        const ConfigEquipArmor& armor = *_battleDolls.Get(request.DollEnt).Armor;
        const ConfigEquipWeapon& weapon = *_battleDolls.Get(request.DollEnt).Weapon;

        BattleSpawnUnitCmd& cmd = _spawnUnitCmd.Add();
        cmd.Ent = request.DollEnt;
        cmd.TeamId = BattleTeamsHelper::PlayerId;
        cmd.Lvl = lvl;
        cmd.MoveSpeed = _configDoll->BattleMoveSpeed;
        cmd.MoveAnimTimeScale = _configDoll->BattleMoveAnimTimeScale;
        // A request without health means a unit at full health. A doll saved at 30 of 100 keeps
        // 30, and its maximum is still 100.
        cmd.Health = request.Health.value_or(lvlDesc.BattleHealth);
        cmd.HealthMax = lvlDesc.BattleHealth;
        // This multiplies the damage taken, so lower is stronger: at 0.8, a hit of 10 costs 8
        // health.
        cmd.DefenceMult = armor.DefenseMult;
        // Not the final damage: the spawn multiplies it by the Damage of the weapon's attack, so a
        // base of 5 and a Damage of 2 give 10.
        cmd.AttackDamageBase = lvlDesc.BattleAttackDamageBase;
        cmd.Attack = weapon.Attack;
        cmd.CanAttackArrivingTargets = weapon.CanAttackArrivingTargets;
        cmd.DeathRewardMs = lvlDesc.BattleDeathRewardMs;
        cmd.Pref = weapon.PrefUnit;
        cmd.SpineSkin = GetCombinedSkin(lvl, armor, weapon);
        // Not value_or: only a fresh unit may use up a spawn point.
        cmd.Pos = request.Pos ? *request.Pos : _world->Loc().Battle().GeneratePlayerUnitsSpawnPos();
    }
}

Skin BattleUnitSpawnFromDollSystem::GetCombinedSkin(int lvl, const ConfigEquipArmor& armor,
                                                    const ConfigEquipWeapon& weapon) const {
    // The level gives the body's skin, and the armor's and weapon's skins are combined with it
    // into one.
    return SpineCombinedSkin::Combine({_configDoll->GetBattleSpineSkin(lvl), armor.SpineSkin, weapon.SpineSkin});
}

} // namespace Game
