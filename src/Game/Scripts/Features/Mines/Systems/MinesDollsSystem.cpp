/*
 * Turns a doll attached to a usable mine slot into a working one, with a mine view and a
 * MineDollComp that MinesEarnSystem counts down. Having that component marks a doll as taken in,
 * so validation can be repeated and touches only newcomers. A level change goes through the same
 * ApplyLvl as an arrival.
 */
#include "Game/Scripts/Features/Mines/Systems/MinesDollsSystem.h"

#include "Game/Scripts/Features/Loc/LocService.h"
#include "Game/Scripts/Startup/ICtx.h"
#include "Game/Scripts/World/Dolls/WorldDollsPool.h"
#include "Game/Scripts/World/Dolls/WorldMineDoll.h"
#include "Game/Scripts/World/Mines/WorldLocMine.h"
#include "Game/Scripts/World/WorldCtx.h"
#include "engine/Scene/SceneObject.h"

namespace Game {

void MinesDollsSystem::Init(IQuorSystemsInitData& initData) {
    _world = initData.As<ICtxForSystems>().World();
    ValidateDolls();
}

void MinesDollsSystem::Run() {
    if (!_dollsValidateCmd.IsEmpty()) {
        ValidateDolls();
        // Sent even when no newcomer was found, because the command also stands for a doll that
        // left.
        _dollsChangedEv.Add();
    }

    for (const DollLvlChangedEv& ev : _dollLvlChangedEv) {
        // Dolls that aren't at work in a mine have no earning figures to update.
        if (!_mineDolls.Has(ev.Ent))
            continue;
        ApplyLvl(ev.Ent);
        _dolls.Get(ev.Ent).ViewAs<WorldMineDoll>()->PlayLvlUpEffect();
    }
}

void MinesDollsSystem::ValidateDolls() {
    for (QuorEnt mineEnt : _minesFilter) {
        const MineComp& mine = _mines.Get(mineEnt);
        for (int slotIdx = 0; slotIdx < mine.SlotsCount(); ++slotIdx) {
            const std::optional<QuorEnt> dollEnt = At(mine.SlotIdxToAttachedDollEnt, slotIdx);
            if (dollEnt && !_mineDolls.Has(dollEnt))
                TakeIn(*dollEnt, *mine.View, slotIdx);
        }
    }
}

void MinesDollsSystem::TakeIn(QuorEnt dollEnt, const WorldLocMine& mineView, int slotIdx) {
    DollComp& doll = _dolls.Get(dollEnt);
    WorldMineDoll& view = _world->Dolls().ReplaceDoll<WorldMineDoll>(doll.View, dollEnt, mineView.GetSlotPos(slotIdx));
    view.SetLookAt(mineView.GetObject().Position());
    doll.View = view;
    // ApplyLvl fetches this component and uses the view as a WorldMineDoll, so both must be in
    // place before it runs.
    _mineDolls.Add(dollEnt);
    ApplyLvl(dollEnt);
}

void MinesDollsSystem::ApplyLvl(QuorEnt dollEnt) {
    const DollComp& doll = _dolls.Get(dollEnt);
    const ConfigLocDoll::LvlDesc& desc = _locService->Loc().Doll->GetLvlDesc(doll.Lvl);
    MineDollComp& miner = _mineDolls.Get(dollEnt);
    miner.EarnInterval = desc.MinerEarnInterval;
    miner.EarnResCount = desc.MinerEarnResCount;
    miner.EarnMsAmount = static_cast<float>(desc.MinerEarnMsAmount);
    // A doll that was 1 second short of paying when its level changed waits the whole new
    // interval.
    miner.SecsBeforeEarn = desc.MinerEarnInterval;
    doll.ViewAs<WorldMineDoll>()->SetLvl(doll.Lvl, desc.MinerAnimTimeScale);
}

} // namespace Game
