#pragma once

#include "Game/Scripts/Features/Dolls/DollEntries.h"
#include "Game/Scripts/Features/Mines/MinesEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class LocService;
class WorldCtx;

/// Sets the dolls that arrive in mine slots to work, at the pace of their level.
class MinesDollsSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void ValidateDolls();
    void TakeIn(QuorEnt dollEnt, const WorldLocMine& mineView, int slotIdx);
    /// Also starts the doll's timer over.
    void ApplyLvl(QuorEnt dollEnt);

    IQuorSignalRead<MineDollsValidateCmd> _dollsValidateCmd;
    IQuorSignalRead<DollLvlChangedEv> _dollLvlChangedEv;
    IQuorSignalWrite<MinesDollsChangedEv> _dollsChangedEv;
    IQuorCompGet<MineComp> _mines;
    IQuorCompGet<DollComp> _dolls;
    IQuorCompFull<MineDollComp> _mineDolls;
    QuorFilter<MineComp> _minesFilter;
    QuorService<LocService> _locService;
    Ref<WorldCtx> _world;

    QUOR_INJECT(MinesDollsSystem, _dollsValidateCmd, _dollLvlChangedEv, _dollsChangedEv, _mines, _dolls, _mineDolls,
                _minesFilter, _locService)
};

} // namespace Game
