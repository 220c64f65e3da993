/*
 * Declares the two ways of setting IsUnlocked: a full recompute at start and on a new location,
 * and a step after each passed wave.
 */
#pragma once

#include "Game/Scripts/Features/Barrack/BarrackEntries.h"
#include "Game/Scripts/Features/Battle/BattleEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "quorframework/Quor.h"

namespace Game {

class BattleService;

/// Opens each slot when the battle reaches its wave.
class BarrackUnlockSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData&) override;
    void Run() override;

private:
    // Can also lock a slot, and writes no event.
    void RecomputeSlots();
    // Never locks a slot, and reports each one only once, when its flag turns.
    void UnlockReachedSlots();
    bool IsReached(const BarrackSlotComp& slot) const;

    IQuorSignalRead<BattleWavePassedEv> _wavePassedEv;
    IQuorSignalRead<LocChangedEv> _locChangedEv;
    IQuorSignalWrite<BarrackSlotUnlockedEv> _unlockedEv;
    IQuorCompGet<BarrackSlotComp> _barracksSlots;
    QuorFilter<BarrackSlotComp> _barrackSlotsFilter;
    QuorService<BattleService> _battleService;

    QUOR_INJECT(BarrackUnlockSystem, _wavePassedEv, _locChangedEv, _unlockedEv, _barracksSlots, _barrackSlotsFilter,
                _battleService)
};

} // namespace Game
