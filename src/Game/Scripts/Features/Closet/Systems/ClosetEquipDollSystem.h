#pragma once

#include "Game/Scripts/Features/Barrack/BarrackEntries.h"
#include "Game/Scripts/Features/Closet/ClosetEntries.h"
#include "Game/Scripts/Features/Res/ResEntries.h"
#include "core/Ref.h"
#include "quorframework/Quor.h"

namespace Loom {
class Time;
}

namespace Game {

class ClosetService;
class ResService;
class WorldCtx;

/// Hands the closet's doll to the barrack as soon as the picked pair is available and affordable and a slot is free.
class ClosetEquipDollSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    /// Seconds between two attempts.
    static constexpr double Interval = 0.1;

    bool CanEquip() const;
    void Pay();

    IQuorSignalWrite<ResChangedEv> _resChangedEv;
    IQuorSignalWrite<BarrackAddDollCmd> _barrackAddDollCmd;
    IQuorCompGet<ClosetComp> _closets;
    IQuorCompFull<ClosetDollComp> _closetDolls;
    IQuorCompGet<BarrackSlotComp> _barrackSlots;
    QuorFilter<ClosetComp> _closetsFilter;
    QuorFilter<ClosetDollComp> _closetDollsFilter;
    QuorFilter<BarrackSlotComp> _barrackSlotsFilter;
    QuorService<ClosetService> _closetService;
    QuorService<ResService> _resService;
    Ref<WorldCtx> _world;
    const Time* _time = nullptr;
    double _nextTime = 0;

    QUOR_INJECT(ClosetEquipDollSystem, _resChangedEv, _barrackAddDollCmd, _closets, _closetDolls, _barrackSlots,
                _closetsFilter, _closetDollsFilter, _barrackSlotsFilter, _closetService, _resService)
};

} // namespace Game
