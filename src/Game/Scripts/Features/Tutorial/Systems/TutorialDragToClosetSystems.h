#pragma once

#include "Game/Scripts/Features/Barrack/BarrackEntries.h"
#include "Game/Scripts/Features/Mines/MinesEntries.h"
#include "Game/Scripts/Features/Tutorial/Systems/TutorialDragStepSystem.h"

namespace Game {

/// Has the player drag the best dorm doll into the closet, and shows it arriving in the barrack.
class TutorialDragToClosetSystem : public TutorialDragStepSystem {
protected:
    /// The step is not needed when a doll stands in the barrack slot `slotIdx`.
    TutorialDragToClosetSystem(ETutorialId id, int slotIdx) : TutorialDragStepSystem(id), _slotIdx(slotIdx) {}

    /// Runs the hint until the doll is in the barrack. Then it frees the player, looks there and returns true.
    bool AdvanceDrag();

private:
    EVerdict AssessDolls() override;
    void Begin() override;
    /// Whether the closet would equip a doll, given the resources.
    bool CanEquip() const;

    IQuorSignalRead<MinesDollsChangedEv> _minesDollsChangedEv;
    IQuorSignalRead<BarrackDollsChangedEv> _barrackDollsChangedEv;
    IQuorSignalWrite<ResChangedEv> _resChangedEv;
    IQuorCompGet<BarrackSlotComp> _barrackSlots;
    QuorFilter<BarrackSlotComp> _barrackSlotsFilter;
    QuorService<ClosetService> _closetService;
    QuorService<ResService> _resService;

    int _slotIdx;

    QUOR_INJECT_DERIVED(TutorialDragToClosetSystem, TutorialDragStepSystem, _minesDollsChangedEv,
                        _barrackDollsChangedEv, _resChangedEv, _barrackSlots, _barrackSlotsFilter, _closetService,
                        _resService)
};

/// The first soldier. The step lingers on the barrack before the next one takes the camera back.
class Tutorial14DragToClosetSystem final : public TutorialDragToClosetSystem {
public:
    Tutorial14DragToClosetSystem() : TutorialDragToClosetSystem(ETutorialId::T14DragToCloset, 0) {}

    void Init(IQuorSystemsInitData& initData) override;

private:
    bool Advance() override;

    const Time* _time = nullptr;
    double _delayEndTime = 0;

    QUOR_INJECT_DERIVED(Tutorial14DragToClosetSystem, TutorialDragToClosetSystem)
};

/// The second soldier.
class Tutorial17DragToClosetSystem final : public TutorialDragToClosetSystem {
public:
    Tutorial17DragToClosetSystem() : TutorialDragToClosetSystem(ETutorialId::T17DragToCloset, 1) {}

private:
    bool Advance() override { return AdvanceDrag(); }

    QUOR_INJECT_DERIVED(Tutorial17DragToClosetSystem, TutorialDragToClosetSystem)
};

} // namespace Game
