/*
 * Refreshes the barrack's view from three signals: a slot unlocked, the dolls changed, the
 * location changed. The work is split in two updates, one for the slots and one for whether
 * sending is ready.
 */
#pragma once

#include "Game/Scripts/Features/Barrack/BarrackEntries.h"
#include "Game/Scripts/Features/Loc/LocEntries.h"
#include "core/Ref.h"
#include "quorframework/Quor.h"

namespace Game {

class WorldCtx;

/// Keeps the barrack's view up to date.
class WorldBarrackSystem final : public IQuorInitSystem, public IQuorRunSystem {
public:
    void Init(IQuorSystemsInitData& initData) override;
    void Run() override;

private:
    void UpdateSlots();
    void UpdateSendReady();

    IQuorSignalRead<BarrackSlotUnlockedEv> _unlockedEv;
    IQuorSignalRead<BarrackDollsChangedEv> _dollsChangedEv;
    IQuorSignalRead<LocChangedEv> _locChangedEv;
    IQuorCompGet<BarrackSlotComp> _slots;
    QuorFilter<BarrackSlotComp> _slotsFilter;
    Ref<WorldCtx> _world;

    // The world is not in this list, so injection doesn't fill it and the class has to set it
    // itself before use.
    QUOR_INJECT(WorldBarrackSystem, _unlockedEv, _dollsChangedEv, _locChangedEv, _slots, _slotsFilter)
};

} // namespace Game
