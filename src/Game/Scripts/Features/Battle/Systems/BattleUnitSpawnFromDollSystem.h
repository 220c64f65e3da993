/*
 * Declares the step between a doll and its battle unit: it reads doll requests and writes general
 * spawn commands.
 */
#pragma once

#include "Game/Scripts/Features/Battle/BattleFightEntries.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class ConfigDoll;
class LocService;
class WorldCtx;

/// Works out a player's unit from its doll's level, armor and weapon.
class BattleUnitSpawnFromDollSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    // Merges the skins of level, armor and weapon, so the command needs to carry only one.
    Skin GetCombinedSkin(int lvl, const ConfigEquipArmor& armor, const ConfigEquipWeapon& weapon) const;

    // The request holds the doll's entity, and the unit is built on that same entity, so DollComp
    // and BattleDollComp must already be on it.
    IQuorSignalRead<BattleSpawnUnitFromDollCmd> _spawnUnitFromDollCmd;
    IQuorSignalWrite<BattleSpawnUnitCmd> _spawnUnitCmd;
    IQuorCompGet<DollComp> _dolls;
    IQuorCompGet<BattleDollComp> _battleDolls;
    QuorService<LocService> _locService;
    Asset<ConfigDoll> _configDoll;
    Ref<WorldCtx> _world;

    QUOR_INJECT(BattleUnitSpawnFromDollSystem, _spawnUnitFromDollCmd, _spawnUnitCmd, _dolls, _battleDolls, _locService)
};

} // namespace Game
