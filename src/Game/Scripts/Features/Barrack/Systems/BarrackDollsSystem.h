/*
 * Declares the system that keeps a slot and its doll in step. A slot's DollEnt and the doll's
 * BarrackDollComp are set together and cleared together, so that others can go from one to the
 * other.
 */
#pragma once

#include "Game/Scripts/Features/Barrack/BarrackEntries.h"
#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "core/Ref.h"
#include "quorframework/Quor.h"

namespace Game {

class WorldDollsPool;

/// Puts equipped dolls into free slots, and sends them all into battle on command.
class BarrackDollsSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    // Throws when no slot is free, so the command's writer has to check first.
    void AddDoll(const BarrackAddDollCmd& cmd);
    // The slot must hold a doll, as its optional is read unchecked.
    void SendDoll(BarrackSlotComp& slot);

    IQuorSignalRead<BarrackAddDollCmd> _addDollCmd;
    IQuorSignalRead<BarrackSendUnitCmd> _sendUnitCmd;
    IQuorSignalRead<BarrackSendAllUnitsCmd> _sendAllCmd;
    IQuorSignalWrite<BarrackDollsChangedEv> _dollsChangedEv;
    IQuorSignalWrite<BattleSpawnUnitFromDollCmd> _battleUnitSpawnFromDollCmd;
    IQuorCompGet<BarrackSlotComp> _barrackSlots;
    IQuorCompGet<DollComp> _dolls;
    IQuorCompFull<BarrackDollComp> _barrackDolls;
    // Added before the spawn command is written, so the equipment is already on the entity.
    IQuorCompFull<BattleDollComp> _battleDolls;
    QuorFilter<BarrackSlotComp> _barrackSlotsFilter;
    Ref<WorldDollsPool> _worldDolls;

    QUOR_INJECT(BarrackDollsSystem, _addDollCmd, _sendUnitCmd, _sendAllCmd, _dollsChangedEv,
                _battleUnitSpawnFromDollCmd, _barrackSlots, _dolls, _barrackDolls, _battleDolls, _barrackSlotsFilter)
};

} // namespace Game
